#include "recipes/recipe1/Recipe1.h"

#include "recipes/recipe1/CoolingStep.h"
#include "recipes/recipe1/SlicingStep.h"
#include "recipes/recipe1/Tables.h"
#include "root/StepRegistry.h"

namespace tw {

kit::Style recipe1::recipeStyle() {
    return {.openingDelay = openingDelay,
            .advanceDelay = advanceDelay,
            .offer = {.hand = std::nullopt, .pulse = cyanGlow},
            .press = {.hand = std::nullopt, .sound = "click", .shadow = "shadow#"},
            .drop = {.targets = {"bowl1"}, .closesAtMiss = true, .vesselStart = cue::playNext},
            .pour = {.tiltPark = {150, -120, "bowl1"}, .turnAngle = -90, .turnSeconds = 0.5, .tiltBack = false},
            .hold = {.delay = 0, .endsSound = false, .ownsCursor = true},
            .back = {.item = false, .from = std::nullopt, .usedFrame = 0, .shadowAfterUse = false}};
}

kit::Beat recipe1::spotlight(kit::Part shadow) {
    return kit::tell(std::move(shadow), cue::to(2));
}

kit::Beat recipe1::arrowOver(const kit::Part& dish) {
    return kit::code([dish](kit::BowlStep& step) {
        Node& arrow = step.child("here");
        arrow.moveTo({step.part(dish).x, step.part(dish).stageBounds().top});
        arrow.visible = true;
    });
}

kit::Beat recipe1::noArrow() {
    return kit::tell("here", cue::hidden);
}

void registerRecipe1(StepRegistry& registry) {
    using namespace recipe1;
    using kit::addBowlStep;
    registry.add<SlicingStep>("level1");
    addBowlStep(registry, "level2", meltChocolate);
    addBowlStep(registry, "level3", whiskInFlour);
    addBowlStep(registry, "level4", fillDishes);
    addBowlStep(registry, "level5", smoothDishes);
    addBowlStep(registry, "level6", dustDishes);
    addBowlStep(registry, "level7", microwave);
    registry.add<CoolingStep>("level8");
    addBowlStep(registry, "level9", creamLayers);
    addBowlStep(registry, "level10", frosting);
    addBowlStep(registry, "level11", frostAndSnow);
}

} // namespace tw

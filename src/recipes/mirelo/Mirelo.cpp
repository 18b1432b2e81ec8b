#include "recipes/mirelo/Mirelo.h"

#include "recipes/mirelo/ButterStep.h"
#include "recipes/mirelo/Tables.h"
#include "root/StepRegistry.h"

namespace tw {

kit::Style mirelo::recipeStyle() {
    return {.advanceDelay = 1000,
            .press = {.hand = kit::Spot{0, -120}},
            .pour = {.tiltPark = {150, -200}, .turnSeconds = 0.5, .tiltBack = false}};
}

void registerMirelo(StepRegistry& registry) {
    using namespace mirelo;
    using kit::addBowlStep;
    registry.add<ButterStep>("mirelo.level1");
    addBowlStep(registry, "mirelo.level2", honeyPan);
    addBowlStep(registry, "mirelo.level3", cutDough);
    addBowlStep(registry, "mirelo.level4", sugarAndSprinkles);
    addBowlStep(registry, "mirelo.level6", whipCream);
    addBowlStep(registry, "mirelo.level7", crispRounds);
    addBowlStep(registry, "mirelo.level8", stackLayers);
    addBowlStep(registry, "mirelo.level9", topCake);
}

} // namespace tw

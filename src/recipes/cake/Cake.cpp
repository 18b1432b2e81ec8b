#include "recipes/cake/Cake.h"

#include "recipes/cake/KitchenSearch.h"
#include "recipes/cake/LogFinale.h"
#include "recipes/cake/Tables.h"
#include "recipes/cake/WheelOven.h"
#include "root/StepRegistry.h"
#include "steps/kit/Moves.h"

namespace tw {

kit::Style cake::recipeStyle() {
    return {.openingDelay = 0,
            .advanceDelay = 1000,
            .batch = kit::Batch::unblocksEarly,
            .offer = {.hand = kit::Spot{0, -150, "item"}},
            .press = {.shadow = "shadow#"},
            .pour = {.turnSeconds = 0.5, .tiltBack = false},
            .hold = {.restartsSound = true}};
}

kit::Beat cake::nextItem(int used, Point to) {
    return kit::batchChange({used}, {kit::slide(used + 1, to)});
}

void registerCake(StepRegistry& registry) {
    using namespace cake;
    using kit::addBowlStep;
    registry.add<KitchenSearch>("cake.level1");
    addBowlStep(registry, "cake.level2", linedTray);
    addBowlStep(registry, "cake.level3", butterAndSugar);
    addBowlStep(registry, "cake.level4", eggsFromTheCupboard);
    addBowlStep(registry, "cake.level5", brokenBeater);
    addBowlStep(registry, "cake.level6", sifting);
    addBowlStep(registry, "cake.level7", intoTheTray);
    registry.add<WheelOven>("cake.level8");
    addBowlStep(registry, "cake.level9", cooling);
    addBowlStep(registry, "cake.level10", creamCheese);
    addBowlStep(registry, "cake.level11", flatBattery);
    addBowlStep(registry, "cake.level12", vanillaCream);
    addBowlStep(registry, "cake.level13", pipeAndRoll);
    registry.add<LogFinale>("cake.level14");
}

} // namespace tw

#include "recipes/layerbun/Layerbun.h"

#include "recipes/layerbun/Tables.h"
#include "recipes/layerbun/TwoTrayOven.h"
#include "root/StepRegistry.h"

namespace tw {

kit::Style layerbun::recipeStyle() {
    return {.advanceDelay = 1000,
            .batch = kit::Batch::offersTwice,
            .press = {.shadow = "shadow#"},
            .pour = {.tiltPark = {50, -150}, .turnSeconds = 0.5, .tiltBack = false},
            .hold = {.restartsSound = true}};
}

void registerLayerbun(StepRegistry& registry) {
    using namespace layerbun;
    using kit::addBowlStep;
    // The strawberry cream cake.
    addBowlStep(registry, "layerbun.level1", plainBatter);
    addBowlStep(registry, "layerbun.level2", intoTheTin);
    registry.add<TwoTrayOven>("layerbun.level3");
    addBowlStep(registry, "layerbun.level4", buttercream);
    addBowlStep(registry, "layerbun.level5", twoCreamedLayers);
    // The chocolate birthday cake.
    addBowlStep(registry, "layerbun.level8", eggBatter);
    addBowlStep(registry, "layerbun.level9", intoTheTin);
    addBowlStep(registry, "layerbun.level11", cakeAndJam);
    addBowlStep(registry, "layerbun.level12", buttercream);
    addBowlStep(registry, "layerbun.level13", frosting);
    addBowlStep(registry, "layerbun.level14", chocolateSauce);
    addBowlStep(registry, "layerbun.level15", chocolatesAndSauce);
}

} // namespace tw

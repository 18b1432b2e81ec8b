#include "recipes/candy/Candy.h"

#include "recipes/candy/Intro.h"
#include "recipes/candy/Tables.h"
#include "root/StepRegistry.h"

namespace tw {

kit::Style candy::recipeStyle() {
    return {.advanceDelay = 1000,
            .hints = {.insideStep = "smile"},
            .offer = {.hand = kit::Spot{0, -200, "item"}},
            .press = {.hand = kit::Spot{0, -120}, .shadow = "shadow#"},
            .pour = {.tiltPark = {100, -250},
                     .turnSeconds = 0.5,
                     .tiltBack = false,
                     .tiltHint = tilting,
                     .tiltHintGoes = kit::TiltHint::alwaysAtSegmentEnd}};
}

void registerCandy(StepRegistry& registry) {
    using namespace candy;
    using kit::addBowlStep;
    registry.add<Intro>("candy.level1");
    addBowlStep(registry, "candy.level3", flourAndEggs);
    addBowlStep(registry, "candy.level4", milkAndOil);
    addBowlStep(registry, "candy.level5", twoFlavours);
    addBowlStep(registry, "candy.level6", intoTheTin);
    addBowlStep(registry, "candy.level8", layeredCake);
}

} // namespace tw

#include "recipes/ice2/Ice2.h"

#include "recipes/ice2/Tables.h"

namespace tw {

kit::Style ice2::recipeStyle() {
    return {.pour = {.turnSeconds = 0.5, .tiltBack = false}};
}

void registerIce2(StepRegistry& registry) {
    using namespace ice2;
    using kit::addBowlStep;
    addBowlStep(registry, "ice2.level2", dryMix);
    addBowlStep(registry, "ice2.level3", separateEggs);
    addBowlStep(registry, "ice2.level4", confettiBatter);
    addBowlStep(registry, "ice2.level5", intoTheTin);
    addBowlStep(registry, "ice2.level7", layers);
    addBowlStep(registry, "ice2.level8", coat);
    addBowlStep(registry, "ice2.level9", cutShapes);
    addBowlStep(registry, "ice2.level10", paintFace);
    addBowlStep(registry, "ice2.level11", twistHorn);
    addBowlStep(registry, "ice2.level12", dressUnicorn);
}

} // namespace tw

#include "recipes/mirelo8/Mirelo8.h"

#include "recipes/mirelo8/Tables.h"

namespace tw {

kit::Style mirelo8::recipeStyle() {
    return {.faces = {.created = waiting,
                      .busy = waiting,
                      .neutral = calm,
                      .tilting = watching,
                      .shaking = excited,
                      .dropping = calm,
                      .rubbing = working,
                      .afterItem = calm,
                      .done = delighted},
            .drop = {.shadowAfterMiss = false}};
}

void registerMirelo8(StepRegistry& registry) {
    using namespace mirelo8;
    using kit::addBowlStep;
    addBowlStep(registry, "mirelo8.level2", dryMix);
    addBowlStep(registry, "mirelo8.level3", eggs);
    addBowlStep(registry, "mirelo8.level4", standMixer);
    addBowlStep(registry, "mirelo8.level5", intoTheTin);
    addBowlStep(registry, "mirelo8.level7", spongeOntoStand);
    addBowlStep(registry, "mirelo8.level8", creamAndLayer);
    addBowlStep(registry, "mirelo8.level9", chilledGlaze);
    addBowlStep(registry, "mirelo8.level10", pourGlaze);
    addBowlStep(registry, "mirelo8.level11", cutRounds);
    addBowlStep(registry, "mirelo8.level12", cutHearts);
    addBowlStep(registry, "mirelo8.level13", pipeFace);
}

} // namespace tw

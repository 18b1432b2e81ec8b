/*
 * Registers the fourteen steps of the cake recipe in play order. Eleven are bowl steps built from
 * tables; the search, the oven and the finale are classes of their own. The two helpers give those
 * tables a common style and a common change from one item to the next.
 */
#include "recipes/cake/Cake.h"

#include "recipes/cake/KitchenSearch.h"
#include "recipes/cake/LogFinale.h"
#include "recipes/cake/Tables.h"
#include "recipes/cake/WheelOven.h"
#include "steps/StepList.h"
#include "steps/kit/Moves.h"

namespace tw {

// Returned by value, so a table may alter its copy: linedTray waits 1000 before it opens while the
// others keep 0.
kit::Style cake::recipeStyle() {
    return {.openingDelay = 0,
            .advanceDelay = 1000,
            .batch = kit::Batch::unblocksEarly,
            .offer = {.hand = kit::Spot{0, -150, "item"}},
            .press = {.shadow = "shadow#"},
            .pour = {.turnSeconds = 0.5, .tiltBack = false},
            .hold = {.restartsSound = true}};
}

// Relies on consecutive item numbers: nextItem(2, p) retires item 2 and brings item 3 to p.
kit::Beat cake::nextItem(int used, Point to) {
    return kit::batchChange({used}, {kit::slide(used + 1, to)});
}

void registerCake(StepRegistry& registry) {
    using namespace cake;
    using kit::bowlStep;
    addRecipe(registry, {.recipe = 5, .package = "cake"},
              {
                  ownStep<KitchenSearch>(StepRole::shop),
                  bowlStep(linedTray),
                  bowlStep(butterAndSugar),
                  bowlStep(eggsFromTheCupboard),
                  bowlStep(brokenBeater),
                  bowlStep(sifting).thenInterstitial(),
                  bowlStep(intoTheTray),
                  ownStep<WheelOven>(StepRole::oven),
                  bowlStep(cooling),
                  bowlStep(creamCheese),
                  bowlStep(flatBattery),
                  bowlStep(vanillaCream),
                  bowlStep(pipeAndRoll),
                  ownStep<LogFinale>(StepRole::finale),
              });
}

} // namespace tw

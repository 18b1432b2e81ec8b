#include "recipes/mirelo/Mirelo.h"

#include "recipes/mirelo/ButterStep.h"
#include "recipes/mirelo/Tables.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"

namespace tw {

kit::Style mirelo::recipeStyle() {
    return {.advanceDelay = 1000,
            .press = {.hand = kit::Spot{0, -120}},
            .pour = {.tiltPark = {150, -200}, .turnSeconds = 0.5, .tiltBack = false}};
}

namespace {

DecoratingRow decoratingRow() {
    DecoratingRow decorating{.slots = slotsOn({plateFood}, 4),
                             .blanked = {"plate.ice1.c3", "plate.ice1.c4", "c5"},
                             .decorations = "desup",
                             .pickSound = "click",
                             .dropSound = "butt",
                             .categoryPanelTo = {110, 390},
                             .choicePanel = {.idleFrame = 6, .in = {745, 36}, .out = Point{745, -150}},
                             .rootButtons = {.more = Point{1160, 200}},
                             .doneTo = {1170, 660}};
    decorating.slots.push_back({"c5"});
    return decorating;
}

FinaleRow finaleRow() {
    // The fruit on the top is bitten along with the cake; what stands on sticks or hovers over it, the toppers of the
    // fourth category, goes whole with the bite that reaches it, so that no flame, flag or wing is left in the air.
    // Each goes alone: of the two bees, or the arc of candles, those that no bite reached stay. It is found once the
    // food has been moved into the holder.
    const BiteRow bites{.crumbs = "finale/crumbs/fruit", .notchesToppers = true, .piecemeal = {"plate.mc.ice1.c4"}};
    return {.eating = {.bites = bites, .hint = ""}, .end = {.againTo = {.x = 1145, .y = 658}, .moreTo = {1145, 519}}};
}

} // namespace

void registerMirelo(StepRegistry& registry) {
    using namespace mirelo;
    using kit::bowlStep;
    addRecipe(registry, {.recipe = 6, .package = "mirelo"},
              {
                  ownStep<ButterStep>(),
                  bowlStep(honeyPan),
                  bowlStep(cutDough),
                  bowlStep(sugarAndSprinkles),
                  oven(OvenRow{.cues = sideDoorCues(), .hands = {.button = {720, 458}, .openDoor = {-300, -50}}}),
                  bowlStep(whipCream).thenInterstitial(),
                  bowlStep(crispRounds),
                  bowlStep(stackLayers),
                  bowlStep(topCake),
                  finale(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

/*
 * Describes recipe 8 as data and hands it to the registry as one ordered list of steps. The shop,
 * oven and finale get rows filled in here, while the bowl steps get the table functions declared
 * in Tables.h. Those tables start from `recipeStyle` and change their own copy, so a change here
 * reaches every table that does not override the field.
 */
#include "recipes/mirelo8/Mirelo8.h"

#include "recipes/mirelo8/Tables.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"

namespace tw {

kit::Style mirelo8::recipeStyle() {
    // Faces not named here keep the default of `Style`. Steps override single ones, as
    // `chilledGlaze` does with `busy`.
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

namespace {

// The ranges run from 1 to 53 without a gap, four to a page and one on the last. With 71 store
// items, 54 to 71 are in no range.
ShopRow shopRow() {
    return {.storeItems = 71,
            .list = {.pages = {{{1, 4}, {5, 8}, {9, 12}, {13, 17}},
                               {{18, 21}, {22, 24}, {25, 28}, {29, 33}},
                               {{34, 37}, {38, 41}, {42, 46}, {47, 49}},
                               {{50, 53}}}},
            .basketPlace = {12, 253}};
}

// The frames rise in the order of the stages, from the open door at 2 to the end at 60. The bake
// sound comes at 9, after the door has shut at 5.
OvenRow ovenRow() {
    return {.cues = ovenCues({{.open = 2,
                               .trayIn = 3,
                               .shut = 5,
                               .bakeSound = 9,
                               .baked = 56,
                               .reopen = 58,
                               .trayOut = 59,
                               .final = 60,
                               .lightPlays = true}}),
            .hands = {.button = {654, 379}, .openDoor = {0, 150}}};
}

// Slots 3 and 4 of `plateFood` are also listed as blanked, with frame 8 for that.
DecoratingRow decoratingRow() {
    return {.slots = slotsOn({plateFood}, 5),
            .blanked = slotsOf(plateFood, {3, 4}),
            .blankFrame = 8,
            .flavourSlot = "plate.ice1.c1",
            .decorations = "desup0",
            .pickSound = "click",
            .dropSound = "objsound",
            .categoryPanelTo = {107, 385},
            .choicePanel = atTheRight({1171, 385}),
            .rootButtons = besideTheChoices};
}

// `vanishes` names the same `plateFood` that `decoratingRow` builds its slots on, so the two rows
// must change together.
FinaleRow finaleRow() {
    return {.eating = {.bites = {.crumbs = "finale/crumbs/smiley", .notchesToppers = true},
                       .promptY = 93,
                       .hintAnimation = coneHint,
                       .vanishes = plateFood}};
}

} // namespace

void registerMirelo8(StepRegistry& registry) {
    using namespace mirelo8;
    using kit::bowlStep;
    // The list order is the play order. Bowl tables are passed as functions, not called here,
    // whereas the rows are built during registration.
    addRecipe(registry, {.recipe = 8, .package = "mirelo8"},
              {
                  shop(shopRow()),
                  bowlStep(dryMix),
                  bowlStep(eggs),
                  bowlStep(standMixer),
                  bowlStep(intoTheTin),
                  oven(ovenRow()).thenInterstitial(),
                  bowlStep(spongeOntoStand),
                  bowlStep(creamAndLayer),
                  bowlStep(chilledGlaze),
                  bowlStep(pourGlaze),
                  bowlStep(cutRounds),
                  bowlStep(cutHearts),
                  bowlStep(pipeFace),
                  finale(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

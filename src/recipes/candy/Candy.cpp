/*
 * Holds the settings of recipe 2 and registers its nine steps in play order. The row functions
 * return plain data for the shop, the oven and the finale, and each is called once, at
 * registration. The bowl steps are handed over as table functions instead, and those tables start
 * from the style defined here. A change to that style therefore reaches every bowl step that
 * doesn't override it.
 */
#include "recipes/candy/Candy.h"

#include "recipes/candy/Intro.h"
#include "recipes/candy/PagedFinale.h"
#include "recipes/candy/Tables.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"
#include "steps/shopping/TwoListShop.h"

namespace tw {

// Returned by value, so a table may alter its own copy: `layeredCake` shortens the delay to 800
// and turns `tiltBack` on without touching the other steps.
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

namespace {

// The ranges run without a gap from 1 to 28 on the first page and from 29 to 47 on the second.
// Store items 48 to 51 are thus on no list.
ShopRow shopRow() {
    return {.storeItems = 51,
            .list = {.pages = {{{1, 5}, {6, 14}, {15, 23}, {24, 28}}, {{29, 33}, {34, 38}, {39, 44}, {45, 47}}}},
            .basketPlace = {26, 197},
            .advanceDelay = 1000};
}

// The numbers are frames of the oven's clip. `frameWhenBaked` repeats the `baked` cue, 74, so the
// two must change together.
OvenRow ovenRow() {
    const Verb handToDoor = cue::stepChild("hand_mc", cue::placedAt({580, 278}));
    return {.cues = ovenCues({{.open = 10,
                               .trayIn = 11,
                               .shut = 20,
                               .bakeSound = 24,
                               .baked = 74,
                               .reopen = 84,
                               .trayOut = 85,
                               .final = 88,
                               .afterStop = handToDoor}}),
            .hands = {.button = {788, 447}, .place = {1086, 441}, .openDoor = {-250, -150}},
            .entranceSeconds = 2,
            .pickSound = "objpick",
            .setDownSound = "objpick",
            .frameWhenBaked = 74};
}

// Both plates get the same eight slots, so that `plate1` carries the same decorations when
// `PagedFinale` shows it in place of the eaten plate.
DecoratingRow decoratingRow() {
    return {.slots = slotsOn({"plate", "plate1"}, 8),
            .firstChoiceFrame = 2,
            .decorations = "dess",
            .dropTarget = "plate",
            .pickSound = "click",
            .dropSound = "objsound",
            .categoryPanelTo = {135, 392},
            .choicePanel = {.idleFrame = 0,
                            .in = {1184, 392},
                            .out = Point{1685, 392},
                            .seconds = 1,
                            .firstPickAtOnce = true,
                            .away = {.x = 1685}},
            .doneButton = "done_btn",
            .doneTo = {989, 157},
            .doneAway = {.y = -300}};
}

// The prompt stands at y 120 and leaves upwards to -192.
FinaleRow finaleRow() {
    const EatingRow eating{.bites = {.holder = "plate",
                                     .movedIn = {},
                                     .radius = 50,
                                     .notch = 1.75,
                                     .squash = 0.72,
                                     // The golden crumb, lit.
                                     .sideFloor = Colour::rgb(0xFCE3AE),
                                     .crumbs = "candy/level9/crumbs"},
                           .promptY = 120,
                           .promptAwayY = -192,
                           .hint = "smile",
                           .hintAnimation = "smile.pl.tray6_mc.icecone.hh.cone1"};
    return {.doneSound = "fireworks", .eating = eating, .end = slowEnd({1062, 442}, "buttonSnd")};
}

} // namespace

void registerCandy(StepRegistry& registry) {
    using namespace candy;
    using kit::bowlStep;
    // The order of this list is the order of play. The oven has to follow `intoTheTin`, and the
    // finale closes the recipe.
    addRecipe(registry, {.recipe = 2, .package = "candy"},
              {
                  ownStep<Intro>(),
                  shop<TwoListShop>(shopRow(), TwoListShop::Manners{.pressSound = "click"}),
                  bowlStep(flourAndEggs),
                  bowlStep(milkAndOil),
                  bowlStep(twoFlavours),
                  bowlStep(intoTheTin).thenInterstitial(),
                  oven(ovenRow()),
                  bowlStep(layeredCake),
                  finale<PagedFinale>(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

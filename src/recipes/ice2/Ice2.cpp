/*
 * Holds the settings of recipe 7 and registers its thirteen steps in play order. The shop, oven
 * and finale rows are built once, at registration, while the bowl steps are passed as table
 * functions. The tables of the batter and the cake start from the style defined here and change
 * their own copies.
 */
#include "recipes/ice2/Ice2.h"

#include "recipes/ice2/Tables.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"

namespace tw {

// Only the pour differs from the kit's defaults; tables add hand places and drop targets as they
// need them.
kit::Style ice2::recipeStyle() {
    return {.pour = {.turnSeconds = 0.5, .tiltBack = false}};
}

namespace {

// The ranges cover 1 to 50 without a gap, so every store item is on the list. The last page has
// three entries where the others have four.
ShopRow shopRow() {
    return {.storeItems = 50,
            .list = {.pages = {{{1, 5}, {6, 11}, {12, 16}, {17, 21}},
                               {{22, 26}, {27, 34}, {35, 38}, {39, 44}},
                               {{45, 46}, {47, 48}, {49, 50}}}},
            .basketPlace = {-41, 150}};
}

// Most numbers are frames in the order in which the oven reaches them. `closeSound` is a frame
// too, 64, one before the final stop.
OvenRow ovenRow() {
    return {.cues = ovenCues({{.open = 2,
                               .trayIn = 3,
                               .shut = 4,
                               .bakeSound = 8,
                               .baked = 56,
                               .reopen = 61,
                               .trayOut = 62,
                               .final = 65,
                               .lightPlays = true,
                               .trayOutPressSound = "trayInsertOven",
                               .closeSound = 64}}),
            .hands = {.button = {654, 383}, .openDoor = {0, 100}}};
}

DecoratingRow decoratingRow() {
    DecoratingRow decorating{
        .slots = slotsOn({plateFood}, 4),
        .decorations = "desup5",
        .pickSound = "click",
        .dropSound = "objsound",
        .categoryPanelTo = {120, 390},
        .choicePanel = {.idleFrame = 8, .in = {1180, 390}, .out = Point{1460, 390}},
        .rootButtons = {.more = Point{348, 66}, .sound = Point{943, 50}, .music = Point{1040, 50}}};
    // The fifth slot is named in full because it is not one of the four that `slotsOn` makes on
    // `plateFood`.
    decorating.slots.push_back({"plate.c5"});
    return decorating;
}

// `plateFood` is both what carries the first four slots and what vanishes in the eating, so a
// change of that name affects both rows.
FinaleRow finaleRow() {
    return {.doneSound = "click",
            // The horn goes whole with a bite that reaches it, so that none of it is left standing over a notch.
            // A bite into the face digs into the strawberry crumb: its floor is that crumb, lit.
            .eating = {.bites = {.lipEdged = true,
                                 .sideFloor = Colour::rgb(0xFDD3DE),
                                 .frontWalls = true,
                                 .crumbs = "ice2/level13/crumbs",
                                 .notchesToppers = true,
                                 .mouthfuls = {"plate.mc.ice1.c1"}},
                       .hintAnimation = coneHint,
                       .vanishes = plateFood}};
}

} // namespace

void registerIce2(StepRegistry& registry) {
    using namespace ice2;
    using kit::bowlStep;
    // The order of this list is the order of play: the batter is in the tin before the oven, and
    // the cake is layered and coated before it is decorated.
    addRecipe(registry, {.recipe = 7, .package = "ice2"},
              {
                  shop(shopRow()),
                  bowlStep(dryMix),
                  bowlStep(separateEggs),
                  bowlStep(confettiBatter),
                  bowlStep(intoTheTin),
                  oven(ovenRow()).thenInterstitial(),
                  bowlStep(layers),
                  bowlStep(coat),
                  bowlStep(cutShapes),
                  bowlStep(paintFace),
                  bowlStep(twistHorn),
                  bowlStep(dressUnicorn),
                  finale(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

/*
 * Builds the tools, tables and oven settings that two recipes share, with the differences passed
 * in as arguments. Each function returns a fresh value, so a caller can adjust its own.
 */
#include "recipes/creamcheese/CreamCheese.h"

namespace tw::creamcheese {

using namespace kit;

StirTool stirring(int hint, StirBox box, std::string sound, int stopFrame) {
    return {.hint = hint, .box = box, .sound = std::move(sound), .stopFrame = stopFrame, .front = "bowlFront"};
}

Use crackEgg() {
    return use(1, ShakePour{}).proxy();
}

// The knife's drop starts the food clip, which halts at each of `stops` and raises `swipefun`
// after the pause. A swipe then plays the clip on to the next stop, until `cutThrough` is reached.
BowlTable cutWithKnife(const Cutting& cutting) {
    BowlTable table{.style = oneByOne(leftWhereItIs)};
    table.style.openingDelay = 10;
    table.style.drop.vessel = "cheese_mc.ch";
    table.style.drop.targets = {"cheese_mc"};
    table.style.drop.vesselStart = playNext;
    // Negated because y grows downwards: 40 above becomes -40.
    table.style.offer.hand = Spot{0, -cutting.handAbove, "item"};
    table.cues = {{"cheese_mc.ch", {{cutting.stops, stop, later(swipePause, swipefun)}}}};
    table.setUp = {tell("vessel.arrow_mc", hidden)};
    table.script = {use("knife_mc", DropIn{}).silent().hand({0, -70, "cheese_mc"})};
    table.answers = {{swipefun, Swipe{.target = "cheese_mc",
                                      .plays = "vessel",
                                      .arrow = "vessel.arrow_mc",
                                      .finish = fromFrame(cutting.cutThrough),
                                      .tryAgainAt = Point{631, 285}}}};
    return table;
}

// The later cues keep their distance from `bakedFrame`: 50 gives 52, 53 and 56. It must lie after
// frame 9, where the baking sound starts.
OvenRow quietOven(int bakedFrame) {
    return {.cues = ovenCues({{.open = 2,
                               .trayIn = 3,
                               .shut = 5,
                               .bakeSound = 9,
                               .baked = bakedFrame,
                               .reopen = bakedFrame + 2,
                               .trayOut = bakedFrame + 3,
                               .final = bakedFrame + 6,
                               .lightPlays = true,
                               .trayInSound = "",
                               .buttonSound = ""}}),
            .hands = {.button = {722, 278}, .openDoor = {0, 250}},
            .growth = 0.2};
}

} // namespace tw::creamcheese

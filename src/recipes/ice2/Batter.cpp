// The steps before the oven.
#include "recipes/ice2/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::ice2 {

using namespace kit;

/// Flour, baking powder, five shakes of salt, then the whisk.
BowlTable dryMix() {
    // Frame 171 is also the whisk's stop frame, so the step ends as the whisking does.
    BowlTable table{.style = recipeStyle(), .end = onFrame(171)};
    table.style.press.hand = Spot{0, 0};
    table.style.pour.shakePark = {50, -80};
    // The four numbered stops and then the whisk label part the five shakes of salt.
    table.cues = {{"bowl", {{{74, 84, 96, 106}, stop}, {"whisk", stop, mixCallFun}}}};
    table.script = {
        slide(1, {805, 532}),
        slide(2, {1119, 536}),
        use(1, TiltPour{}),
        use(2, TiltPour{}).bottle(),
        batchChange({1, 2}, {slide(3, {761, 560}), slide(4, {1092, 560})}),
        use(3, ShakePour{}),
        use(4, DropIn{}).on(mixCallFun, Hold{.hint = whiskHint, .sound = "stir3", .stopFrame = 171}),
    };
    return table;
}

/// Five eggs are cracked, and a spoon carries their yolks over to a second bowl, whose frames count them.
BowlTable separateEggs() {
    // The end is looked for on `bowl1`, not on the main bowl. It starts on frame 1 and gains one
    // for each yolk, so five yolks bring it to 6.
    BowlTable table{.style = recipeStyle(), .end = onFrame(6, "bowl1")};
    table.style.drop.missReturn = false;
    table.style.back.item = false;
    // The main bowl has one stop for each cracked egg. Each new frame of `bowl1` raises
    // `truefun2`, which decides what the spoon does next.
    table.cues = {{"bowl", {{{3, 21, 37, 58, 75}, stop}}}, {"bowl1", {{{2, 3, 4, 5, 6}, stop, truefun2, "objectPut"}}}};
    const Spot overVessel{0, -50};
    // The loaded spoon shows frame 2 and can be dropped only on the second bowl.
    const CarryOver withYolk{.into = "bowl1", .look = to(2), .hand = overVessel, .dropTargets = {"bowl1"}};
    // The empty spoon goes back to frame 1 and to the first bowl.
    const CarryOver forNextYolk{.into = "bowl", .look = to(1), .hand = overVessel, .dropTargets = {"bowl.bowlhit"}};
    // The spoon goes to and fro within one turn: `truefun1` loads it and `truefun2` sends it back.
    // On frames 2 to 5 of `bowl1` it fetches another yolk, and on 6 the turn ends. `table.end` is
    // dereferenced here, so it must be set before the script is built.
    table.script = {
        slide(1, {877, 557}),
        repeat(5, use(1, ShakePour{}).proxy().hand({-30, -100}).park({50, -60})),
        batchChange({1}, {together({slide("bowl1", {838, 546}), slide(2, {1062, 577})})}),
        use(2, DropIn{}).hand(overVessel).on(truefun1, withYolk).on(truefun2, when(*table.end, endTurn(), forNextYolk)),
        together({slideX("bowl1", 2000), fadeOut({2})}),
    };
    return table;
}

/// Butter and sugar are creamed; egg whites, cream, colouring, the dry mix and milk are beaten in; the bowl is
/// scraped down, and sprinkles are folded in last.
BowlTable confettiBatter() {
    // The last hold, with the spoon, stops on this same frame.
    BowlTable table{.style = recipeStyle(), .end = onFrame(416)};
    table.style.press.hand = Spot{-30, -100};
    table.style.pour.tiltPark = {50, -80};
    // The three labels raise the same hook. Which hold answers depends on the item in use: item 3
    // runs to 90, item 9 to 335 and item 12 to 416.
    table.cues = {{"bowl", {{{"whisk1", "whisk2", "stir"}, stop, mixCallFun}}}};
    // Each batch must leave before the next slides in, because their places overlap. The spatula
    // has no label of its own among the cues and moves the bowl on to 375, between the second
    // mixing and the spoon.
    table.script = {
        slide(1, {745, 566}),
        slide(2, {1045, 550}),
        use(1, DropIn{}),
        use(2, TiltPour{}),
        batchChange({1, 2}, {slide(3, {726, 530}), slide(4, {1070, 540})}),
        use(3, DropIn{}).on(mixCallFun, Hold{.hint = mixerHint, .sound = "Mixer", .stopFrame = 90}),
        use(4, TiltPour{}),
        batchChange({3, 4}, {slide(5, {724, 560}), slide(6, {991, 550})}),
        use(5, TiltPour{}).bottle(),
        use(6, TiltPour{}).bottle(),
        batchChange({5, 6}, {slide(7, {751, 540}), slide(8, {1066, 535})}),
        use(7, TiltPour{}),
        use(8, TiltPour{}).bottle(),
        batchChange({7, 8}, {slide(9, {860, 500})}),
        use(9, DropIn{}).on(mixCallFun, Hold{.hint = mixerHint, .sound = "Mixer", .stopFrame = 335}),
        batchChange({9}, {slide(10, {981, 570})}),
        use(10, RubTool{.hint = spatulaHint, .threshold = 35, .jumpFrame = 375}),
        batchChange({10}, {slide(11, {713, 557}), slide(12, {1021, 582})}),
        use(11, TiltPour{}),
        use(12, DropIn{}).on(mixCallFun, Hold{.hint = spoonHint, .sound = "stir3", .stopFrame = 416}),
    };
    return table;
}

// Without an `end` frame, the step is over when its only pour is.
BowlTable intoTheTin() {
    return {.style = recipeStyle(), .script = {slide(1, {964, 560}), use(1, TiltPour{}).hand({0, 0})}};
}

} // namespace tw::ice2

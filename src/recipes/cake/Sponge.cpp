// The sponge, from the lined tray to the cooling.
#include "recipes/cake/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::cake {

using namespace kit;

BowlTable linedTray() {
    BowlTable table{.style = recipeStyle()};
    table.style.openingDelay = 1000;
    table.style.offer.hand = Spot{0, -100, "item"};
    table.style.press.shadow = "";
    // The bowl stops at 2, 4 and 6 and asks for another tap 500 later. At 9 and 28 it raises
    // tweenfun instead: the script waits for the first of these before it offers item 2, whose
    // drop plays the bowl on from there.
    table.cues = {{"bowl", {{{2, 4, 6}, stop, later(500, clickf)}, {{9, 28}, stop, tweenfun}}},
                  {"item1.it.it1", {{8, "spray"}, {10, to(1)}}}};
    // The script names clickf as a beat and the cues raise it again, so this one answer serves the
    // first tap and those that follow. Its last stop must equal the last of the three tap frames.
    table.answers = {{clickf, PacedTap{.lastStop = 6}}};
    table.script = {
        slide("bowl", {594, 616}),
        slide(1, {938, 574}),
        clickf,
        waitFor(tweenfun),
        use(2, DropIn{.vesselStart = playNext}),
    };
    return table;
}

BowlTable butterAndSugar() {
    BowlTable table{.style = recipeStyle()};
    // These two stops belong to item 2, which pours again; the mixer's stop at 138 lies well
    // beyond them.
    table.cues = {{"bowl", {{{33, 41}, stop, itemfun1}}}};
    table.script = {
        slide("bowl", {600, 610}),
        slide(1, {288, 610}),
        use(1, TapToPour{.sound = "objpick"}),
        nextItem(1, {964, 581}),
        use(2, TapToPour{.sound = "objpick", .poursAgain = true, .hint = tapAgain}),
        nextItem(2, {810, 600}),
        use(3, TiltPour{}).park({150, -100}).with(&Style::offer, &Style::Offer::hand, Spot{60, -150, "item"}),
        nextItem(3, {940, 655}),
        use(4, mixer({.hint = holdMixer, .sound = "mixer", .stopFrame = 138})),
    };
    return table;
}

// Four marks keep the player in order. Taking the eggs sets gap2 and raises twenfk, for which the
// script waits before it sets gap12 and so unlocks the second cupboard. That cupboard's third
// frame sets gap1, which opens the gate on item 1.
BowlTable eggsFromTheCupboard() {
    static constexpr Hook twenfk{"twenfk"}; // The eggs were tapped in the first cupboard.
    static constexpr Flag gap2{"gap2"};     // They have left it.
    static constexpr Flag gap12{"gap12"};   // The second cupboard may be opened.
    static constexpr Flag gap1{"gap1"};     // The dish for the shells is out, so the eggs may be cracked.

    // Closing returns the first cupboard to frame 1, from which it opens to frame 2 while the eggs
    // are inside and to frame 3 once gap2 is set.
    const Verb shut{"click", to(1)};
    const Verb takeEggs{"click", set(gap2), ownChild("uu", hidden), ownChild("box", hidden), twenfk};
    BowlTable table{.style = recipeStyle()};
    table.cues = {{"cupboard1",
                   {{1, onClick("fff", {"click", ifSet(gap2, to(3), to(2))})},
                    {2, onClick("uu", takeEggs), onClick("kk", shut)},
                    {3, onClick("kkt", shut)}}},
                  {"cupboard2",
                   {{1, onClick("pp", ifSet(gap12, {set(gap11), "click", to(2)}))},
                    {2, onClick("pp1", {"click", to(3)})},
                    {3, set(gap1), stepChild("item1", to(2))}}}};
    // The order of waitFor and set(gap12) matters: with the flag set sooner, the second cupboard
    // could be opened before the eggs are taken.
    table.script = {
        meanwhile(slide("bowl", {619, 595})),
        pointTo(fixedAt(194, 164)),
        waitFor(twenfk),
        hideHand,
        showAt(1, fixedAt(218, 275)),
        set(gap12),
        slide(1, {317, 610}),
        use(1, TapToPour{.gate = gap1}),
        nextItem(1, {891, 550}),
        use(2, TapToPour{.sound = "bottleopen", .animated = "item.it", .soundsOnce = true, .eachTapHidesHand = true})
            .with(&Style::offer, &Style::Offer::hand, Spot{70, -150, "item"}),
        nextItem(2, {1037, 610}),
        use(3, mixer({.hint = holdWhisk, .sound = "stir3", .stopFrame = 72})),
    };
    return table;
}

BowlTable sifting() {
    const Spot sifter = fixedAt(545, 115);
    BowlTable table{.style = recipeStyle()};
    // Two hooks keep the two sifting taps apart. Item 1 sends the bowl to 3 and answers funf on
    // bowl.mmp; item 2 sends it to 35 and answers funf1 on bowl.mmp1. Both point the hand at the
    // same spot.
    table.cues = {{"bowl", {{3, stop, funf}, {35, stop, funf1}}}};
    table.script = {
        slide("bowl", {607, 598}),
        slide(1, {913, 550}),
        use(1, DropIn{.vesselStart = to(3)}).noReturn().on(funf, vesselTap("bowl.mmp", sifter, "click")),
        nextItem(1, {851, 572}),
        use(2, DropIn{.vesselStart = to(35)}).noReturn().on(funf1, vesselTap("bowl.mmp1", sifter, "click")),
        nextItem(2, {1000, 625}),
        use(3, mixer({.hint = holdWhisk, .sound = "stir3", .stopFrame = 96})),
    };
    return table;
}

BowlTable intoTheTray() {
    BowlTable table{.style = recipeStyle()};
    // A single tilted pour makes up the whole step, so the table needs no cues or answers.
    table.script = {slide("bowl", {438, 582}), slide(1, {828, 613}), use(1, TiltPour{}).park({200, -150})};
    return table;
}

BowlTable cooling() {
    // Rubbing is felt on the bowl but shown on loader_mc.
    const RubTool fanning{.hint = fan,
                          .threshold = 35,
                          .target = "vessel.bowlhit",
                          .companion = "item.it",
                          .progress = "loader_mc",
                          .movesPerFrame = 3,
                          .hearsAllMoves = true,
                          .replaysHint = false,
                          .hidesShadow = true};
    BowlTable table{.style = recipeStyle()};
    // The steam's fade starts with the press and runs for 3 seconds by the clock, apart from the
    // progress of the fanning.
    table.script = {
        slide("bowl", {615, 618}),
        slide(1, {938, 580}),
        use(1, fanning).whenPressed(animate("bowl.steam", 3, {.alpha = 0, .ease = Ease::Linear})),
    };
    return table;
}

} // namespace tw::cake

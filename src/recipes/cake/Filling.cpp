// The cream, and how it gets into the log.
#include "recipes/cake/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::cake {

using namespace kit;

BowlTable creamCheese() {
    BowlTable table{.style = recipeStyle()};
    // Lowers the hand for the whole step, from 150 above the item to 100; item 1 then shifts it 60
    // to the left for its own use.
    table.style.offer.hand = Spot{0, -100, "item"};
    // The batch change after item 2 brings nothing in: the mixer, item 3, has no slide of its own
    // and its use follows directly.
    table.script = {
        slide("bowl", {607, 587}),
        slide(1, {300, 595}),
        use(1, TapToPour{.sound = "objpick"}).with(&Style::offer, &Style::Offer::hand, Spot{-60, -100, "item"}),
        nextItem(1, {840, 594}),
        use(2, TapToPour{.sound = "bottleopen"}),
        batchChange({2}, {}),
        use(3, mixer({.hint = holdCreamMixer, .stopFrame = 78}, 2)),
    };
    return table;
}

BowlTable vanillaCream() {
    BowlTable table{.style = recipeStyle()};
    // Frame 17 halts the bowl and raises plgg. The use of item 1 answers that hook with a tap on
    // bowl.vvv, so the cue and the use must name the same hook.
    table.cues = {{"bowl", {{17, stop, plgg}}}};
    table.script = {
        slide("bowl", {605, 590}),
        slide(1, {870, 565}),
        use(1, TapToPour{.sound = "bottleopen"})
            .with(&Style::offer, &Style::Offer::hand, Spot{16, -150, "item"})
            .on(plgg, vesselTap("bowl.vvv", {0, -320})),
        batchChange({1}, {}),
        use(2, mixer({.hint = holdCreamMixer, .sound = "stir4", .stopFrame = 77}, 2)),
    };
    return table;
}

BowlTable pipeAndRoll() {
    // This hold plays box.cc, not the bowl. Its stop frame, 50, is also a stop in the cues of
    // box.cc below; change the two together.
    const Beat piping =
        Hold{.hint = holdBag, .sound = "creamsound", .stopFrame = 50, .clip = "box.cc", .then = endTurn()};
    const Tween away{.scaleX = 0, .scaleY = 0};
    // The bowl and item 1 shrink to nothing in 0.3 seconds, while the box takes 2 seconds to reach
    // its place and its content grows to 1.4.
    const Beat handOver = sequence({
        slide(1, {1089, 535}, 0.7),
        meanwhile(together({animate("bowl", 0.3, away), animate(1, 0.3, away), slide("box", {683, 661}, 2),
                            animate("box.cc", 2, {.x = -43, .y = -80, .scaleX = 1.4, .scaleY = 1.4})})),
        delay(500),
        mixCallFun,
    });
    const CarryOver toTheSponge{.into = "box.cc",
                                .look = to(2),
                                .hand = {0, -200, "box"},
                                .dropTargets = {"box.cc.hit"},
                                .contact = "piece.hit",
                                .underHand = true,
                                .then = DropIn{.vesselStart = playNext, .then = handOver}};

    BowlTable table{.style = recipeStyle()};
    table.style.openingDelay = 500;
    table.style.advanceDelay = 800;
    table.style.offer.hand = Spot{0, -100, "item"};
    table.style.press.shadow = "sh";
    table.style.hold.restartsSound = false;
    table.cues = {{"box.cc", {{3, stop, mixCallFun}, {50, stop}}}};
    // These two answers chain the second half of the step: func1 starts the carry to box.cc, the
    // carry's drop ends with handOver, the last beat of handOver is mixCallFun, and that starts
    // the piping, which ends the turn.
    table.answers = {{func1, toTheSponge}, {mixCallFun, piping}};
    table.script = {
        slide("bowl", {765, 610}),
        slide("box", {410, 622}),
        slide(1, {1070, 615}),
        use(1, DropIn{.vesselStart = playFrom(2)}).hand({0, -120}).noMissReturn().noReturn(),
    };
    return table;
}

} // namespace tw::cake

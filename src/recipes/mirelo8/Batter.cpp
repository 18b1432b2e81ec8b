// The steps before the oven.
#include "recipes/mirelo8/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::mirelo8 {

using namespace kit;

/// Five dry pours, a pinch from the shaker, then the spoon.
BowlTable dryMix() {
    // The seven items come in batches of three, three and one; each `batchChange` names the used
    // items that make room for the next.
    BowlTable table{.style = recipeStyle(), .end = onFrame(271)};
    table.style.pour.shakePark = {150, -80};
    // The bowl raises `mixCallFun` at "stir", which starts the hold given with the spoon. That
    // hold stops at 271, the end frame.
    table.cues = {{"bowl", {{205, stop}, {"stir", stop, mixCallFun}}}};
    table.script = {
        slide(1, {729, 560}),
        slide(2, {929, 586}),
        slide(3, {1105, 580}),
        use(1, TiltPour{}),
        use(2, TiltPour{}),
        use(3, TiltPour{}).bottle(),
        batchChange({1, 2, 3}, {slide(4, {711, 576}), slide(5, {912, 570}), slide(6, {1087, 580})}),
        use(4, TiltPour{}),
        use(5, TiltPour{}).bottle(),
        use(6, ShakePour{}),
        batchChange({4, 5, 6}, {slide(7, {872, 580})}),
        use(7, DropIn{}).on(mixCallFun, Hold{.hint = spoonHint, .sound = "stir3", .stopFrame = 271}),
    };
    return table;
}

/// The carton opens; four eggs are shaken into the bowl, which is whisked after the first.
BowlTable eggs() {
    // The whisk's `jumpFrame` 50 lies just before the stop at 52. The three remaining eggs then
    // take the bowl from 52 to 95, to 137 and to the end at 178.
    BowlTable table{.style = recipeStyle(), .end = onFrame(178)};
    table.style.back.item = false;
    table.style.back.shadowAfterUse = false;
    table.cues = {{"bowl", {{{52, 95, 137}, stop}}}};
    // One `Use` describes every egg: it is played once before the whisking and three times after
    // it.
    const Use egg = use(1, ShakePour{}).proxy({.hidesShadow = true}).hand({-30, -100});
    table.script = {
        slide(1, {964, 570}),
        Tap{.on = 1, .hand = Spot{0, -100, 1}, .sound = "objpick", .then = tell(1, stepOn())},
        delay(1000),
        egg,
        face(curious),
        slide(2, {250, 606}),
        use(2, RubTool{.hint = whiskHint, .threshold = 26, .jumpFrame = 50}).silent(),
        repeat(3, egg),
    };
    return table;
}

/// Sugar, oil and milk; a banana, peeled and mashed; two flavourings; the mixer, and the spatula.
BowlTable standMixer() {
    // No opening delay is needed, as the script first waits for the tap that raises `twenf`.
    BowlTable table{.style = recipeStyle(), .end = onFrame(301)};
    table.style.openingDelay = 0;
    table.style.press.hand = Spot{30, -100};
    table.style.back.item = false;
    // The tap at 1 leads to frame 2 and starts the script; the one at 200 leads to 202, where item
    // 7's hold begins and runs to 260. The spatula's rubbing then jumps to 301, the end. The
    // banana "item4.it" has its own stops: 11 when it is peeled and 50 when it is mashed, each
    // raising `tweenfun`.
    table.cues = {
        {"bowl", {{{1, 200}, stop, onPress("hit", {"click", playNext})}, {2, stop, twenf}, {202, stop, mixCallFun}}},
        {"item4.it", {{{15, 32}, stopSound, "cleaningTable"}, {45, stopSound}, {{11, 50}, stop, tweenfun}}}};
    // The banana is peeled by a press alone and is not dropped into the bowl. It stays at {900,
    // 550} as the target of item 5, which is why the next `batchChange` sends off only item 3, and
    // item 4 leaves later together with the masher.
    const Beat peel =
        sequence({pointTo({30, -100}), sound("objpick"), tell(4, placedAt({900, 550})), tell("item4.it", playFrom(2))});
    table.script = {
        waitFor(twenf),
        slide(1, {788, 570}),
        slide(2, {1089, 568}),
        use(1, TiltPour{}),
        use(2, TiltPour{}),
        batchChange({1, 2}, {slide(3, {774, 550}), slide(4, {1046, 560})}),
        use(3, TiltPour{}).bottle(),
        use(4, atPress(peel)),
        batchChange({3}, {slide(5, {1158, 600})}),
        use(5, RubTool{.hint = rubHint, .threshold = 36, .jumpFrame = 50, .target = 4, .companion = "item4.it"})
            .silent(),
        batchChange({4, 5}, {slide(6, {776, 568}), slide(7, {1034, 570})}),
        use(6, TiltPour{}).bottle(),
        use(7, TiltPour{})
            .bottle()
            .on(mixCallFun, Hold{.hint = mixerHint, .sound = "Mixer", .stopFrame = 260, .lamp = "bowl.bt"}),
        batchChange({6, 7}, {slide(8, {1097, 611})}),
        use(8, RubTool{.hint = rubHint, .threshold = 36, .jumpFrame = 301}).silent(),
    };
    return table;
}

BowlTable intoTheTin() {
    // A single pour, with its parking place and face set on the use, so the shared style stays
    // untouched.
    return {.style = recipeStyle(),
            .script = {slide(1, {796, 559}), use(1, TiltPour{}).park({50, -80}).face(calm)},
            .end = onFrame(50)};
}

} // namespace tw::mirelo8

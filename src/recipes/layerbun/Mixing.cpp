// The batters and the creams.
#include "recipes/layerbun/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::layerbun {

using namespace kit;

namespace {

constexpr Hook tweenfunr{"tweenfunr"};   ///< The first egg is in.
constexpr Hook tweenfunr2{"tweenfunr2"}; ///< The second egg is in.

/// An item that goes in without a tilt. Like a poured one, it brings the bowl to the front.
Use dropIn(int item) {
    return use(item, code([](BowlStep& step) { step.pour(); }));
}

/// The hand mixer, which is the last item of every bowl.
Use handMixer(int item, int stopFrame) {
    return use(item, mixer({.hint = holdHint, .sound = "mixer", .stopFrame = stopFrame}));
}

Beat firstThreePours(Point bowl) {
    return sequence({bounceIn("bowl", bowl), slide(1, {645, 596}), slide(2, {850, 629}), slide(3, {1017, 635}),
                     use(1, TiltPour{}), use(2, TiltPour{}), use(3, TiltPour{})});
}

/// Every cream begins with a dry pour and two lumps.
Beat pourAndLumps() {
    return sequence(
        {bounceIn("bowl", {290, 620}), slide(1, {565, 583}), slide(2, {871, 643}), use(1, TiltPour{}), dropIn(2)});
}

/// Any egg that is left on the tray: each shake knocks it on the rim, and a tap opens it.
Beat oneEgg() {
    const Spot onTheEgg{30, -200};
    const Beat crack = sequence({
        hideHint,
        Tap{.on = "bowl.htt", .hand = onTheEgg, .then = sequence({pointTo(onTheEgg), tell("bowl", play)})},
    });
    OneOf eggs{.hand = Spot{0, -130, 6}};
    for (const char* egg : {"item6.egg1", "item6.egg2", "item6.egg3", "item6.egg4"}) {
        eggs.choices.push_back(use(egg, ShakePour{.startsAtDrop = true})
                                   .proxy({.clip = "egg", .item = hidden})
                                   .with(&Style::press, &Style::Press::sound, "click")
                                   .with(&Style::press, &Style::Press::shadow, "")
                                   .hand({0, -130})
                                   .on(tweenfunr1, crack)
                                   .on(tweenfunr, endTurn())
                                   .on(tweenfunr2, sequence({hideHand, endTurn()})));
    }
    return eggs;
}

} // namespace

BowlTable plainBatter() {
    BowlTable table{.style = recipeStyle(), .end = fromFrame(254)};
    table.script = {
        firstThreePours({254, 620}),
        batchChange({1, 2, 3}, {slide(4, {751, 652})}),
        dropIn(4),
        batchChange({4}, {slide(5, {656, 578}), slide(6, {892, 603})}),
        use(5, TiltPour{}),
        use(6, TiltPour{}),
        batchChange({5, 6}, {slide(7, {746, 589})}),
        handMixer(7, 254),
    };
    return table;
}

BowlTable eggBatter() {
    BowlTable table{.style = recipeStyle(), .end = fromFrame(354)};
    table.cues = {{"bowl", {{{177, 183, 233}, stop}, {{181, 186, 230, 235}, "egg"}, {{194, 245}, stop, tweenfunr1}}}};
    table.script = {
        firstThreePours({340, 620}),
        batchChange({1, 2, 3}, {slide(4, {631, 642}), slide(5, {877, 556})}),
        dropIn(4),
        use(5, TiltPour{}),
        batchChange({4, 5}, {slide(6, {698, 655})}, Batch::plain),
        repeat(2, oneEgg()),
        batchChange({6}, {slide(7, {555, 589}), slide(8, {831, 589})}),
        use(7, TiltPour{}),
        handMixer(8, 354),
    };
    return table;
}

BowlTable intoTheTin() {
    BowlTable table{.style = recipeStyle(), .end = fromFrame(40)};
    table.script = {bounceIn("bowl", {330, 642}), slide(1, {743, 630}), use(1, TiltPour{})};
    return table;
}

BowlTable buttercream() {
    BowlTable table{.style = recipeStyle(), .end = fromFrame(176)};
    table.script = {
        pourAndLumps(),
        batchChange({1, 2}, {slide(3, {593, 608}), slide(4, {825, 596})}),
        use(3, TiltPour{}),
        use(4, TiltPour{}),
        batchChange({3, 4}, {slide(5, {674, 569})}),
        handMixer(5, 176),
    };
    return table;
}

BowlTable chocolateSauce() {
    BowlTable table{.style = recipeStyle(), .end = fromFrame(141)};
    table.script = {
        pourAndLumps(),
        batchChange({1, 2}, {slide(3, {564, 593}), slide(4, {851, 579})}),
        use(3, TiltPour{}),
        handMixer(4, 141),
    };
    return table;
}

} // namespace tw::layerbun

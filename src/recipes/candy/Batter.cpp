// The steps before the oven.
#include "recipes/candy/Eggs.h"
#include "recipes/candy/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::candy {

using namespace kit;

namespace {

// A batter of that flavour has been made.
constexpr Flag my1{"my1"};
constexpr Flag my2{"my2"};

// The caller's frame needs a bowl cue that stops there as well: 236, 136, 91 and 152 each have one
// in the tables below.
Beat mixUpTo(int stopFrame) {
    return Hold{.hint = mixing, .sound = "Mixer", .stopFrame = stopFrame};
}

// The mixer is item 4 in each table that uses this. The hold hangs on `mixCallFun`, which the bowl
// raises at its whisk labels, so such a table needs that cue.
Use handMixer(Beat hold) {
    return use(4, DropIn{}).on(mixCallFun, std::move(hold));
}

/// The last item before a batch change fades without its shadow.
Use lastOfBatch(Use item) {
    return item.with(&Style::back, &Style::Return::shadowAfterUse, false);
}

// The flag is read when the beat runs, so one beat serves before and after the batter is made.
Beat tickIfMade(const std::string& syrup, Flag made) {
    return ifSet(made, stepChild(syrup + ".ti", shown));
}

// The press hides the tick for the carry, and a miss shows it again only if that batter exists.
// `firstFrame` is where the bowl starts to play for this syrup.
Use flavour(const std::string& syrup, Flag made, int firstFrame) {
    return use(syrup, TiltPour{})
        .twoPressBottle()
        .with(&Style::drop, &Style::Drop::vesselStart, playFrom(firstFrame))
        .whenPressed(tell("item.ti", hidden))
        .whenMissed(tickIfMade(syrup, made));
}

} // namespace

/// Three dry pours, two eggs, the mixer.
BowlTable flourAndEggs() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(236)};
    // Frame 101 raises `openfun`, which arms the eggs. Frames 121 and 170 stop with `tweenfun2`,
    // one for each of the two eggs, and ask for the tap.
    table.cues = {{"bowl",
                   {{101, stop, openfun, tweenfun},
                    {{106, 156}, "egg"},
                    {{121, 170}, stop, tweenfun2, hint(tappingEgg)},
                    {{124, 172}, "eggc"},
                    {"whisk", stop, mixCallFun},
                    {233, stopHeld},
                    {236, stop, stopHeld, tweenfun}}}};
    // The eggs run beside the third pour and not after it, since they wait for a hook that the
    // bowl raises on frame 101.
    table.script = {
        bounceIn("bowl", {244, 567}),
        slide(1, {605, 545}),
        slide(2, {872, 516}),
        slide(3, {1123, 565}),
        use(1, TiltPour{}),
        use(2, TiltPour{}),
        together({Eggs{}, sequence({lastOfBatch(use(3, TiltPour{})), bringTray()})}),
        blocker(true),
        slide("eggbowl", {1700, 592}),
        animate(4, 1, {.x = 773, .y = 532, .ease = Ease::CubicInOut}),
        blocker(false),
        handMixer(mixUpTo(236)),
    };
    return table;
}

/// More sugar, milk and oil, the mixer.
BowlTable milkAndOil() {
    // The step ends on 136, the frame to which the mixer is held.
    BowlTable table{.style = recipeStyle(), .end = onFrame(136)};
    table.cues = {{"bowl", {{"whisk", stop, mixCallFun}, {133, stopHeld}, {136, stop, stopHeld, tweenfun}}}};
    table.script = {
        bounceIn("bowl", {225, 564}),
        slide(1, {604, 528}),
        slide(2, {904, 521}),
        slide(3, {1131, 557}),
        use(1, TiltPour{}),
        use(2, TiltPour{}),
        lastOfBatch(use(3, TiltPour{}).twoPressBottle()),
        batchChange({1, 2, 3}, {slide(4, {813, 532})}),
        handMixer(mixUpTo(136)),
    };
    return table;
}

/// Twice: half of the batter, one of two syrups, the mixer. Each syrup has its own stretch of the bowl's frames.
BowlTable twoFlavours() {
    // Strawberry plays from 32 to 91.
    constexpr int strawberryFrames = 32;
    // Blueberry plays from 92 to 152. The same number tells the stretches apart when the mixer's
    // stop is chosen.
    constexpr int blueberryFrames = 92;
    constexpr double away = 1710;

    // There is no `end` frame, as the last round stops on 91 or 152 according to the syrup.
    BowlTable table{.style = recipeStyle()};
    // Frame 41 lies in the strawberry stretch and 103 in the blueberry one, so passing them
    // records which batter was made.
    table.cues = {{"bowl",
                   {{41, set(my1)},
                    {103, set(my2)},
                    {{"whisk1", "whisk2"}, stop, mixCallFun},
                    {{88, 149}, stopHeld},
                    {{91, 152}, stop, stopHeld, tweenfun}}}};
    table.setUp = {tell("item2.ti", hidden), tell("item3.ti", hidden)};
    // Built once and played twice. In the first round neither flag is set, so no tick shows. With
    // blueberry the bowl is past 92 at the whisk and the mixer runs to 152, otherwise to 91.
    const Beat round = sequence({
        bounceIn("bowl", {225, 564}),
        slide(1, {750, 556}),
        use(1, TiltPour{}),
        blocker(true),
        slideX(1, away),
        tickIfMade("item2", my1),
        tickIfMade("item3", my2),
        together({slide(2, {679, 554}), slide(3, {869, 550})}),
        blocker(false),
        OneOf{{flavour("item2", my1, strawberryFrames), flavour("item3", my2, blueberryFrames)}, Spot{100, -200, 2}},
        blocker(true),
        together({slideX(2, away), slideX(3, away)}),
        slide(4, {813, 532}),
        blocker(false),
        handMixer(when(fromFrame(blueberryFrames), mixUpTo(152), mixUpTo(91))),
    });
    // The bowl goes back to frame 1 only after it has slid out to x -497, so the reset is not
    // seen. `made` is set before the second round, while just one flag can be set.
    table.script = {
        round,
        blocker(true),
        together({slideX(4, away), slide("bowl", {-497, 595})}),
        tell("bowl", to(1)),
        blocker(false),
        // The first batter waits at the side.
        tell("made", ifSet(my1, to(1), to(2))),
        meanwhile(slideX("made", 1130)),
        round,
    };
    return table;
}

BowlTable intoTheTin() {
    return {.style = recipeStyle(),
            .script = {bounceIn("bowl", {408, 557}), slide(1, {846, 566}), use(1, TiltPour{})},
            .end = onFrame(36)};
}

} // namespace tw::candy

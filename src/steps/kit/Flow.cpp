/*
 * Builds beats out of other beats or small actions, all driven by one callback: a beat calls
 * `done` when it is over, and that starts whatever comes next. Code wraps a function together with
 * the needs it declares, while Sequence and RepeatUntil drive themselves with a callback that
 * calls run() again. A beat that does not call `done` stops everything after it, which is how
 * onlyIfInstalled() holds the step back.
 */
#include "steps/kit/Flow.h"

#include "steps/kit/BowlStep.h"

namespace tw::kit {
namespace {

using Action = std::function<void(BowlStep&, Done)>;

struct Code {
    Action action;
    Verb::Needs needed{};

    void run(BowlStep& step, Done done) const { action(step, std::move(done)); }
    Verb::Needs needs() const { return needed; }
};

struct Sequence {
    std::vector<Beat> beats;

    // With two beats, run() is entered with `first` at 0, 1 and 2, and the last entry only calls
    // `done`; an empty sequence is thus over at once. The callback captures `this`, so the
    // sequence has to live until its last beat ends.
    void run(BowlStep& step, Done done, std::size_t first = 0) const {
        if (first == beats.size())
            done();
        else
            step.run(beats[first], [this, &step, done, first] { run(step, done, first + 1); });
    }
    Verb::Needs needs() const { return needsOf(beats); }
};

struct RepeatUntil {
    FrameTest test;
    Beat beat;

    void run(BowlStep& step, Done done) const {
        step.run(beat, [this, &step, done] { step.passes(test) ? done() : run(step, done); });
    }
    Verb::Needs needs() const { return beat.needs(); }
};

struct AtPress : Sequence {
    static constexpr bool startsAtPress = true;
};

} // namespace

Beat sequence(std::vector<Beat> beats) {
    return Sequence{std::move(beats)};
}

Beat together(std::vector<Beat> beats) {
    const auto action = [beats](BowlStep& step, const Done& done) {
        // One more than there are beats, so that the end cannot come before all have started.
        const auto arrive = [pending = std::make_shared<std::size_t>(beats.size() + 1), done] {
            // With two beats that end at once the count goes from 3 to 1, and the call after the
            // loop brings it to 0. The copies of `arrive` share one counter through the pointer.
            if (--*pending == 0)
                done();
        };
        for (const Beat& beat : beats)
            step.run(beat, arrive);
        arrive();
    };
    return Code{action, needsOf(beats)};
}

Beat meanwhile(Beat beat) {
    const auto action = [beat](BowlStep& step, const Done& done) {
        step.run(beat);
        done();
    };
    return Code{action, beat.needs()};
}

Beat repeat(int times, Beat beat) {
    return sequence(std::vector<Beat>(static_cast<std::size_t>(times), beat));
}

Beat repeatUntil(FrameTest test, Beat beat) {
    return RepeatUntil{std::move(test), std::move(beat)};
}

Beat when(FrameTest test, Beat then, Beat otherwise) {
    // The test is made when the beat starts, not when the beat is built, but the needs cover both
    // branches.
    return Code{[=](BowlStep& step, Done done) { step.run(step.passes(test) ? then : otherwise, std::move(done)); },
                needsOf({then, otherwise})};
}

Beat delay(double milliseconds) {
    return Code{[milliseconds](BowlStep& step, Done done) { step.after(milliseconds, std::move(done)); }};
}

Beat waitFor(Hook hook) {
    return Code{[hook](BowlStep& step, Done done) { step.awaitHook(hook, std::move(done)); }, {.hooks = {hook}}};
}

Beat onlyIfInstalled() {
    return Code{[](BowlStep& step, const Done& done) {
        if (step.root().state().sp)
            done();
    }};
}

Beat endTurn() {
    return code([](BowlStep& step) { step.endSegment(); });
}

Beat atPress(Beat beat) {
    return AtPress{{{std::move(beat)}}};
}

Beat tell(Part part, Verb verb) {
    const auto action = [part, verb](BowlStep& step, const Done& done) {
        verb(step, step.part(part));
        done();
    };
    return Code{action, {.sounds = verb.needs().sounds}};
}

Beat face(int frame) {
    return code([frame](BowlStep& step) { step.face(frame); });
}

Beat blocker(bool up) {
    return code([up](BowlStep& step) {
        step.block(up);
        // Pours and presses raise things, so the blocker is no longer where the scene put it.
        if (up)
            step.child("stop_mc").toFront();
    });
}

Beat pointTo(Spot spot) {
    return code([spot](BowlStep& step) { step.pointTo(spot); });
}

Beat code(std::function<void(BowlStep&)> action) {
    return Code{[action](BowlStep& step, const Done& done) {
        action(step);
        done();
    }};
}

// Nothing calls `done` here: the action must do so itself, or the beats after it never start.
Beat code(Action action) {
    return Code{std::move(action)};
}

} // namespace tw::kit

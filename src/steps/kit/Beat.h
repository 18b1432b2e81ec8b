#pragma once

#include "stage/Actor.h"
#include "steps/cues/Verb.h"

namespace tw::kit {

using namespace cue;

class BowlStep;

/// Tells whoever started a beat that it is over. Called at most once, and it may be called at once.
using Done = Callback;

template <class T>
concept Playable = requires(const T& beat, BowlStep& step, Done done) {
    beat.run(step, done);
};

/// One thing that happens in a bowl step: a slide, an item's turn, a pour, a hold. Any type with
/// `void run(BowlStep&, Done) const` is one, and so is a cue verb, which the step itself then does.
///
/// The step keeps a beat alive once it has run it, so a beat's callbacks may capture `this` and the step. A beat may
/// also have `Verb::Needs needs() const`, listing the hooks that it answers and the sounds that it plays, and
/// `static constexpr bool startsAtPress = true` if, as an item's action, it starts at the press instead of the drop.
class Beat {
public:
    /// Does nothing, and is over at once.
    Beat() = default;
    Beat(Verb verb);
    Beat(Hook hook) : Beat(Verb(hook)) {}
    Beat(void (*verb)(Step&, Clip&)) : Beat(Verb(verb)) {}

    template <Playable T>
    Beat(T beat) : startsAtPress_(requires { requires T::startsAtPress; }) {
        if constexpr (requires { beat.needs(); })
            needs_ = beat.needs();
        run_ = std::make_shared<const Run>(
            [kept = std::move(beat)](BowlStep& step, Done done) { kept.run(step, std::move(done)); });
    }

    explicit operator bool() const { return run_ != nullptr; }
    bool startsAtPress() const { return startsAtPress_; }
    const Verb::Needs& needs() const { return needs_; }

private:
    friend class BowlStep;
    using Run = std::function<void(BowlStep&, Done)>;

    std::shared_ptr<const Run> run_;
    Verb::Needs needs_;
    bool startsAtPress_ = false;
};

/// What a step does when a cue clip calls a hook.
struct Answer {
    Hook hook;
    Beat beat;
};

Verb::Needs needsOf(const std::vector<Beat>& beats);
Verb::Needs needsOf(const std::vector<Answer>& answers);

} // namespace tw::kit

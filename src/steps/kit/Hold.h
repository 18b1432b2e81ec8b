#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

namespace tw::kit {

/// Hold-to-mix: while a finger is down on the pad, a clip goes one frame on with each display frame, up to the stop
/// frame. The clip's own cue there reports the end of the segment.
struct Hold {
    /// 0 leaves the hint as it is.
    int hint = 0;
    std::string sound{};
    /// The hold ends on this frame or a later one. Started beyond it, the hold does nothing.
    int stopFrame = 0;
    Part clip = "vessel";
    /// The pad is the whole screen instead of the blocker `stop_mc`.
    bool wholeScreen = false;
    /// A clip that shows its frame 2 while the finger is down, such as a mixer's switch.
    Part lamp{};
    /// The mascot's frames when the hint shows and when the hold ends.
    int face = 0;
    int faceAfter = 0;
    /// Runs when the hold has ended; `endTurn()` for a clip whose cue only stops.
    Beat then{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return needsOf({held(sound), then}); }
};

/// The action of a mixer: it goes in, the vessel steps on, and the step itself starts the hold.
Beat mixer(Hold hold, int framesOn = 1);

} // namespace tw::kit

#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

#include <optional>

// Beats that order other beats, wait, or do one small thing at once.
namespace tw::kit {

/// One after the other.
Beat sequence(std::vector<Beat> beats);
/// All at once; over when the last is.
Beat together(std::vector<Beat> beats);
/// Starts the beat and does not wait for it.
Beat meanwhile(Beat beat);
Beat repeat(int times, Beat beat);
/// Runs the beat, and again for as long as the test fails after it.
Beat repeatUntil(FrameTest test, Beat beat);
Beat when(FrameTest test, Beat then, Beat otherwise = {});

Beat delay(double milliseconds);
/// Waits for a hook that no item's turn takes. A call that came early counts.
Beat waitFor(Hook hook);
/// Goes on only if the root says that the step is installed; otherwise the step stays idle for good.
Beat onlyIfInstalled();
/// Ends the item's turn, as the hook `tweenfun` does.
Beat endTurn();
/// Makes a beat an item's action that starts at the press; the item is not picked up.
Beat atPress(Beat beat);

/// Has a part do a cue verb: `tell("bowl", to(38))`, `tell(2, hidden)`.
Beat tell(Part part, Verb verb);
Beat face(int frame);
Beat blocker(bool up);
Beat pointTo(Spot spot);

/// A little code of a step's own: over at once, or when it says so.
Beat code(std::function<void(BowlStep&)> action);
Beat code(std::function<void(BowlStep&, Done)> action);

} // namespace tw::kit

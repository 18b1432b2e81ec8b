#pragma once

#include "Rig.h"

namespace tw {

/// The steps of a recipe, in the order in which they are played.
std::vector<int> stepsOf(int recipe);

/// What went wrong when a step was played, if anything.
struct Verdict {
    std::vector<std::string> problems;
    /// The driver's commands that play the same again, from the moment when the step was opened.
    std::string replay;
    /// How many events the monkey gave before the step ended or its turn was over.
    int monkeyEvents = 0;

    /// Writes the commands, after the jump to the step, to a temporary file; answers the shell line that runs them.
    std::string saveReplay(int recipe, int step, bool sensors) const;
};

/// Lets the monkey loose in the step on show for `monkeyEvents` events, and then has the robot finish it. The step
/// must end, without a fault and with exactly one advance (a finale: none).
Verdict rehearseStep(Rig& rig, int monkeyEvents = 0, std::uint64_t monkeySeed = 1);

} // namespace tw

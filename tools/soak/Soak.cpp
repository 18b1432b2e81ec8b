/*
 * Plays one recipe on a single rig, step after step, with burst lengths drawn from the seed, and
 * gathers the replay of each step until one reports a problem.
 */
#include "Soak.h"

#include "drive/Rehearsal.h"

namespace tw {

SoakResult soakRecipe(int recipe, std::uint64_t seed, std::ostream& report) {
    constexpr int longestBurst = 1500;
    const bool sensors = seed % 2 == 1;
    const std::vector<int> steps = stepsOf(recipe);
    Rig rig({.accelerometer = sensors, .microphone = sensors});
    rig.jump(recipe, steps.front());

    Random dice(seed);
    SoakResult result;
    std::string replay;
    for (std::size_t played = 0; played < steps.size(); ++played) {
        const int burst = 1 + dice.below(longestBurst);
        // Gives each step its own seed: with 10 steps, seed 3 uses 30 to 39 and seed 4 starts at
        // 40.
        Verdict verdict = rehearseStep(rig, burst, seed * steps.size() + played);
        result.events += verdict.monkeyEvents;
        replay += verdict.replay;
        if (!verdict.problems.empty()) {
            // The saved replay starts at the first step, so it needs the earlier steps' text as
            // well.
            verdict.replay = replay;
            report << "recipe " << recipe << ", seed " << seed << ": " << verdict.problems.front() << "\n  "
                   << verdict.saveReplay(recipe, steps.front(), sensors) << std::endl;
            result.failures = 1;
            break;
        }
    }
    return result;
}

} // namespace tw

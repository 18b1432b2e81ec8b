#include "Rehearsal.h"

#include "Monkey.h"
#include "recipes/Recipes.h"
#include "root/StepRegistry.h"
#include "shell/Pages.h"

#include <filesystem>
#include <fstream>

namespace tw {
namespace {

/// The longest step takes the robot about a minute and a half.
constexpr long longestStep = 5 * 60 * framesPerSecond;

} // namespace

std::vector<int> stepsOf(int recipe) {
    std::vector<int> numbers;
    for (const ListedStep& step : recipeSteps().stepsOf(recipe).steps)
        numbers.push_back(step.number);
    return numbers;
}

std::string Verdict::saveReplay(int recipe, int step, bool sensors) const {
    const std::string file = std::filesystem::temp_directory_path() /
                             ("tinywhisk-replay-" + std::to_string(std::hash<std::string>{}(replay)) + ".txt");
    std::ofstream(file) << "jump " << recipe << ' ' << step << '\n' << replay;
    return std::string("drive --quiet ") + (sensors ? "" : "--no-accelerometer --no-microphone ") + "< " + file;
}

Verdict rehearseStep(Rig& rig, int monkeyEvents, std::uint64_t monkeySeed) {
    const std::string step = rig.game().stepClassName();
    const auto stillThere = [&] { return rig.game().stepClassName() == step && !rig.exited(); };
    long replayed = rig.journal().frame;

    Verdict verdict;
    Monkey monkey(monkeySeed);
    while (verdict.monkeyEvents < monkeyEvents && stillThere()) {
        for (const Input& input : monkey.play(rig.stage(), rig.game().currentStep())) {
            rig.journal().note("input", input.command());
            rig.give(input);
            ++verdict.monkeyEvents;
        }
        rig.runFrames(1);
    }
    if (stillThere())
        rig.autoPlay(longestStep);

    int advances = 0;
    for (const Journal::Entry& entry : rig.journal().take()) {
        if (entry.type == "input") {
            if (entry.frame > replayed)
                verdict.replay += "frames " + std::to_string(entry.frame - replayed) + "\n";
            replayed = entry.frame;
            verdict.replay += entry.name + "\n";
        } else if (entry.type == "error" || entry.type == "exit") {
            verdict.problems.push_back(step + ": " + entry.type + " " + entry.name);
        } else if (entry.type == "advance") {
            ++advances;
        }
    }
    verdict.replay += "frames " + std::to_string(rig.journal().frame - replayed) + "\n";
    if (stillThere())
        verdict.problems.push_back(step + ": the robot cannot finish it");
    else if (advances != (rig.game().pageLabel() == pages::start ? 0 : 1))
        verdict.problems.push_back(step + ": advanced " + std::to_string(advances) + " times");
    return verdict;
}

} // namespace tw

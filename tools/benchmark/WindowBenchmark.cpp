#include "WindowBenchmark.h"

#include "Figures.h"
#include "app/Application.h"
#include "drive/Rehearsal.h"
#include "drive/Robot.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Machine.h"
#include "shell/Pages.h"
#include "shell/RecipeTable.h"
#include "stage/Stage.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace tw {
namespace {

/// A step's entrance is over by then; it is left to wait for as long again.
constexpr int secondsToRest = 4;
constexpr int framesToRest = secondsToRest * framesPerSecond;

/// Of all threads: the mixer's counts too.
double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// Opens the recipes one by one, lets each step wait, and then has the robot play it.
class Player {
public:
    Player(Application& game, std::vector<int> recipes) : game_(game), recipes_(std::move(recipes)) {}

    /// Does what comes before a frame; false when all is played.
    bool play() {
        if (game_.pageLabel() == pages::start) {
            if (next_ == recipes_.size())
                return false;
            const int recipe = recipes_[next_++];
            game_.jump(recipe, stepsOf(recipe).front());
        }
        if (game_.currentStep() == nullptr)
            return true;
        if (std::exchange(step_, game_.stepClassName()) != game_.stepClassName())
            frame_ = 0;
        if (++frame_ == framesToRest)
            restingSince_ = processorSeconds();
        else if (frame_ == 2 * framesToRest)
            waiting_.emplace_back((processorSeconds() - restingSince_) / secondsToRest * 100, step_);
        else if (frame_ > 2 * framesToRest)
            askRobot();
        return true;
    }

    void print() {
        if (waiting_.empty())
            return;
        std::ranges::sort(waiting_);
        printFigure("a waiting step, median, % of a core", waiting_[waiting_.size() / 2].first);
        printFigure("a waiting step at most, % of a core", waiting_.back().first, waiting_.back().second);
    }

private:
    void askRobot() {
        Stage& stage = game_.stage();
        for (const Input& input : robot_.play(stage, game_.currentStep(), {})) {
            if (input.kind == Input::Kind::Down)
                stage.pointerDown({input.x, input.y});
            else if (input.kind == Input::Kind::Move)
                stage.pointerMove({input.x, input.y});
            else if (input.kind == Input::Kind::Up)
                stage.pointerUp({input.x, input.y});
        }
    }

    Application& game_;
    std::vector<int> recipes_;
    std::size_t next_ = 0;
    Robot robot_;
    std::string step_;
    int frame_ = 0;
    double restingSince_ = 0;
    /// Percent of a core, and the step.
    std::vector<std::pair<double, std::string>> waiting_;
};

} // namespace

void runWindowBenchmark(const std::vector<int>& recipes) {
    const std::filesystem::path install = findInstallFolder().value_or("");
    Desktop desktop({.installFolder = install, .windowed = true});
    Application game(desktop.platform(), desktop.textMeasurer(), {.artFolder = install / "assets/art"});
    Player player(game, recipes);
    desktop.run(game.stage(), [&] {
        if (!player.play())
            desktop.platform().process.exit();
        game.runFrame();
    });
    player.print();
    printMemory();
}

} // namespace tw

#include "Benchmark.h"

#include "Figures.h"
#include "drive/Rig.h"
#include "drive/Sight.h"
#include "platform/desktop/Machine.h"
#include "platform/desktop/Offscreen.h"
#include "shell/Pages.h"
#include "shell/RecipeTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <thread>

namespace tw {
namespace {

constexpr double frameBudgetMs = 1000.0 / framesPerSecond;
/// A step's entrance is over by then; it is left to wait for as long again.
constexpr int framesToRest = 4 * framesPerSecond;
constexpr int longestStep = 5 * 60 * framesPerSecond;
/// A new step or page is built, and its pictures are first drawn, within this many frames of the change.
constexpr std::size_t framesOfAChange = 2;
/// A child looks at the recipe select for at least its buttons' arming delay before choosing; it is shown for this
/// long, in real time, as the window would show it.
constexpr int framesOfChoosing = framesPerSecond;

struct StepTimes {
    std::string name;
    /// Milliseconds of update and drawing, from the frame that brought the step in.
    std::vector<double> frames{};
    /// Percent of a core while it waits for the child.
    double waiting = 0;
    /// The most memory held in a frame of the step, in MiB, and that frame; counted with `--steps` only.
    double peak = 0;
    std::size_t peakFrame = 0;

    void held(double mebibytes) {
        if (mebibytes > peak) {
            peak = mebibytes;
            peakFrame = frames.size() - 1;
        }
    }

    double worstAtChange() const { return *std::max_element(frames.begin(), frames.begin() + framesOfAChange); }
    double worstLater() const { return frames[worstLaterFrame()]; }
    /// The frame of the step, counted from the one that brought it in, that took longest after its change.
    std::size_t worstLaterFrame() const {
        return std::max_element(frames.begin() + framesOfAChange, frames.end()) - frames.begin();
    }
};

class Stopwatch {
public:
    explicit Stopwatch(const BenchmarkOptions& options)
        : countsSteps_(options.steps), rig_({.width = options.width, .height = options.height, .accelerometer = false}),
          // Pictures are decoded as the window has them decoded, behind the frames.
          screen_(options.width, options.height, Decoding::behindTheFrames) {
        while (rig_.game().pageLabel().empty())
            timed([this] { rig_.runFrames(1); });
    }

    void playRecipe(int recipe, std::vector<StepTimes>& times) {
        double change = choose(recipe);
        double changePeak = peakMemory();
        while (rig_.game().pageLabel() != pages::start) {
            StepTimes step{rig_.game().stepClassName(), {change}};
            step.held(changePeak);
            for (int frame = 0; frame < 2 * framesToRest; ++frame) {
                step.frames.push_back(timed([this] { rig_.runFrames(1); }));
                step.held(peakMemory());
            }
            step.waiting = std::accumulate(step.frames.end() - framesToRest, step.frames.end(), 0.0) /
                           (framesToRest * frameBudgetMs) * 100;
            while (rig_.game().stepClassName() == step.name) {
                if (step.frames.size() > longestStep)
                    throw std::runtime_error("the robot cannot finish " + step.name);
                const std::vector<Input> inputs = rig_.askRobot();
                step.frames.push_back(timed([&] { rig_.playFrame(inputs); }));
                if (rig_.game().stepClassName() == step.name)
                    step.held(peakMemory());
            }
            change = step.frames.back();
            changePeak = peakMemory();
            step.frames.pop_back();
            rig_.journal().take();
            times.push_back(std::move(step));
        }
    }

private:
    /// The most memory held since the last call, with `--steps`.
    double peakMemory() const { return countsSteps_ ? takePeakMemory() : 0; }

    /// Goes from the start page to the recipe select, and presses the recipe's button there as a child would, after
    /// looking at it. Answers the time of the frame that it brings in.
    double choose(int recipe) {
        for (int frame = 0; rig_.game().pageLabel() != pages::recipeSelect; ++frame) {
            if (frame == longestStep)
                throw std::runtime_error("the start page does not lead to the recipe select");
            tap("play_btn");
            if (rig_.game().pageLabel() != pages::recipeSelect)
                timed([this] { rig_.runFrames(1); });
        }
        for (int frame = 0; frame < framesOfChoosing; ++frame) {
            const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / framesPerSecond);
            timed([this] { rig_.runFrames(1); });
            std::this_thread::sleep_until(end);
        }
        double change = 0;
        peakMemory(); // The pages' frames count for no step.
        if (!tap("play_btn" + std::to_string(recipe), &change) || rig_.game().stepClassName().empty())
            throw std::runtime_error("the button of recipe " + std::to_string(recipe) + " opens no step");
        return change;
    }

    /// Presses and releases the middle of the node of that name, if there is one, and times the frame that the press
    /// brings in.
    bool tap(const std::string& name, double* time = nullptr) {
        const Node* node = descendantNamed(rig_.stage().top(), name);
        if (!node)
            return false;
        const Point middle = node->stageBounds().centre();
        const double taken = timed([&] { rig_.give(Input::pointer(Input::Kind::Down, middle)); });
        rig_.give(Input::pointer(Input::Kind::Up, middle));
        if (time)
            *time = taken;
        return true;
    }

    double timed(const Callback& update) {
        const auto start = std::chrono::steady_clock::now();
        update();
        screen_.paint(rig_.stage());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    bool countsSteps_;
    Rig rig_;
    Offscreen screen_;
};

void printWorst(const char* what, const std::vector<StepTimes>& times, double (*measure)(const StepTimes&)) {
    const StepTimes& worst = *std::ranges::max_element(times, {}, measure);
    printFigure(what, measure(worst), worst.name);
}

/// Prints, step by step, the frames that took at least `slowest` ms: how many of them there are, at the change and
/// later, and the later ones by number.
void printSlowFrames(const std::vector<StepTimes>& times, double slowest) {
    std::printf("frames at or above %.2f ms, by step:\n", slowest);
    std::size_t atChanges = 0;
    std::size_t later = 0;
    for (const StepTimes& step : times) {
        std::string frames;
        std::size_t stepAtChange = 0;
        std::size_t stepLater = 0;
        for (std::size_t frame = 0; frame < step.frames.size(); ++frame) {
            if (step.frames[frame] < slowest)
                continue;
            if (frame < framesOfAChange) {
                ++stepAtChange;
                continue;
            }
            ++stepLater;
            frames += " " + std::to_string(frame);
        }
        if (stepAtChange + stepLater > 0)
            std::printf("%-20s %3zu at the change, %4zu later:%s\n", step.name.c_str(), stepAtChange, stepLater,
                        frames.c_str());
        atChanges += stepAtChange;
        later += stepLater;
    }
    std::printf("%zu at a change of step, %zu later\n", atChanges, later);
}

void print(const std::vector<StepTimes>& times, const BenchmarkOptions& options) {
    std::vector<double> all;
    for (const StepTimes& step : times) {
        all.insert(all.end(), step.frames.begin(), step.frames.end());
        if (options.steps)
            std::printf("%-20s change %6.1f ms, 99th %5.1f ms, worst later %5.1f ms (frame %4zu), waiting %4.1f %%, "
                        "peak %6.1f MiB (frame %4zu)\n",
                        step.name.c_str(), step.worstAtChange(), percentile(step.frames, 0.99), step.worstLater(),
                        step.worstLaterFrame(), step.waiting, step.peak, step.peakFrame);
    }
    std::printf("%zu steps, %zu frames\n", times.size(), all.size());
    printFigure("frame, median, ms", percentile(all, 0.5));
    const double high = percentile(all, 0.99);
    printFigure("frame, 99th percentile, ms", high);
    printWorst("worst frame at a change of step, ms", times, [](const StepTimes& s) { return s.worstAtChange(); });
    printWorst("worst other frame, ms", times, [](const StepTimes& s) { return s.worstLater(); });
    printWorst("a waiting step at most, % of a core", times, [](const StepTimes& s) { return s.waiting; });
    if (options.slowFrames)
        printSlowFrames(times, high);
}

} // namespace

void runBenchmark(const BenchmarkOptions& options) {
    tuneHeap(static_cast<std::int64_t>(options.width) * options.height);
    Stopwatch stopwatch(options);
    for (int round = 1; round <= options.rounds; ++round) {
        {
            std::vector<StepTimes> times;
            for (const int recipe : options.recipes)
                stopwatch.playRecipe(recipe, times);
            std::printf("\nRound %d at %dx%d: ", round, options.width, options.height);
            if (round == 1)
                print(times, options);
            else
                print(times, {});
        }
        printMemory();
    }
}

} // namespace tw

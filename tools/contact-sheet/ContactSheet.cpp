#include "ContactSheet.h"

#include "drive/Rehearsal.h"
#include "platform/desktop/Offscreen.h"
#include "sheet/Sheet.h"
#include "shell/RecipeTable.h"
#include "steps/finale/Bites.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tw {
namespace {

/// By now every step has made its entrance and waits for the player.
constexpr int framesToRest = 4 * framesPerSecond;
/// The slowest curtain, recipe 1's, falls so long before its step goes: the guess where the curtain is not found.
constexpr int curtainFrames = 32;

/// Whether the curtain between steps is on its way, falling or rising.
std::optional<bool> curtainMoves(Rig& rig) {
    const Clip* curtain = rig.stage().top().findClip("root.screen_mc");
    if (!curtain)
        return std::nullopt;
    return rig.stage().isTweening(*curtain);
}

/// Changes while the dish does, which is when there is something to see.
long activity(const Clip& step, const Sight& sight) {
    long sum = sight.held() ? static_cast<long>(sight.stage().pointer().x) / 200 : 0;
    for (const auto& child : step.children()) {
        const auto* clip = dynamic_cast<const Clip*>(child.get());
        if (clip && clip->hasScript(1))
            sum += clip->currentFrame() / 4;
    }
    return sum + static_cast<long>(sight.situation() % 1000003);
}

/// Plays a step from its opening, calling back after each frame with the frame's number in the step.
Verdict play(int recipe, int step, bool accelerometer, const std::function<void(Rig&, long)>& onFrame) {
    Rig rig({.accelerometer = accelerometer});
    rig.jump(recipe, step);
    const std::string name = rig.game().stepClassName();
    long frame = 0;
    rig.onFrame = [&] {
        if (rig.game().currentStep() && rig.game().stepClassName() == name)
            onFrame(rig, ++frame);
    };
    rig.runFrames(framesToRest);
    return rehearseStep(rig);
}

/// The frame at rest, frames spread evenly over the action, and the last before the curtain. A step that hands on
/// without a curtain (before an interstitial) is seen to its last frame.
std::vector<long> framesWorthSeeing(int recipe, int step, bool accelerometer, int count) {
    std::vector<long> eventful;
    long last = 0;
    long before = 0;
    std::optional<long> beforeCurtain;
    play(recipe, step, accelerometer, [&](Rig& rig, long frame) {
        const Clip& clip = *rig.game().currentStep();
        const long now = activity(clip, Sight(rig.stage(), &clip));
        if (std::exchange(before, now) != now && frame > framesToRest)
            eventful.push_back(frame);
        last = frame;
        if (const auto moves = curtainMoves(rig); moves && !*moves && frame > framesToRest)
            beforeCurtain = frame;
    });
    std::vector<long> frames{framesToRest};
    for (std::size_t pick = 0, picks = count - 2; pick < picks && !eventful.empty(); ++pick)
        frames.push_back(eventful[(2 * pick + 1) * eventful.size() / (2 * picks)]);
    frames.push_back(std::max(beforeCurtain.value_or(last - curtainFrames), frames.back()));
    return frames;
}

/// The moments of one eating worth seeing, by the display frame in the step.
struct Eating {
    /// Frames on which the dish had this many bites taken out of it, the first for each count.
    std::array<long, Bites::perDish + 1> bitten{};
    /// The first press once eat again and finish are offered.
    long nextPress = 0;
};

/// The bites taken so far, as the bite counter shows them.
int bitesOf(const Clip& step) {
    const Clip* counter = step.findClip("eat_loader");
    return counter ? counter->currentFrame() - 1 : 0;
}

/// The pictures in a row of the sheet of finales.
constexpr std::array bitePictures{"before the first bite", "in mid-bite", "after the sixth bite",
                                  "after the seventh bite"};
/// In mid-bite, the crumbs are on their way down.
constexpr int midBite = 4;
constexpr int crumbsFallen = 4;
/// After the last bite, eat again and finish are offered, and then the offer has dropped in.
constexpr long offered = 15;
constexpr long offerIn = 36;

std::array<long, bitePictures.size()> biteFrames(const Eating& eating) {
    const long seventh = eating.bitten[Bites::perDish];
    const long after =
        eating.nextPress > seventh ? std::min(seventh + offerIn, eating.nextPress - 1) : seventh + offerIn;
    return {eating.bitten[1] - 1, eating.bitten[midBite] + crumbsFallen, eating.bitten[Bites::perDish] - 1, after};
}

} // namespace

std::vector<std::string> writeBiteSheet(const std::string& file, const std::vector<int>& recipes) {
    const int columns = static_cast<int>(bitePictures.size());
    const int width = 400;
    Sheet sheet(columns * static_cast<int>(recipes.size()), columns, width, width * stageHeight / stageWidth);
    Offscreen screen;
    std::vector<std::string> problems;
    for (std::size_t row = 0; row < recipes.size(); ++row) {
        const int recipe = recipes[row];
        const int finale = stepsOf(recipe).back();
        Eating eating;
        play(recipe, finale, false, [&](Rig& rig, long frame) {
            const Clip& step = *rig.game().currentStep();
            const int bites = bitesOf(step);
            if (eating.bitten[Bites::perDish] == 0 && bites > 0 && eating.bitten[bites] == 0)
                eating.bitten[bites] = frame;
            else if (eating.bitten[Bites::perDish] > 0 && eating.nextPress == 0 &&
                     frame > eating.bitten[Bites::perDish] + offered && rig.stage().pointerIsDown())
                eating.nextPress = frame;
        });
        if (std::find(std::next(eating.bitten.begin()), eating.bitten.end(), 0) != eating.bitten.end()) {
            problems.push_back("recipe " + std::to_string(recipe) + ": the robot did not eat the dish");
            continue;
        }
        const auto frames = biteFrames(eating);
        const Verdict verdict = play(recipe, finale, false, [&](Rig& rig, long frame) {
            for (int picture = 0; picture < columns; ++picture) {
                if (frames[picture] != frame)
                    continue;
                screen.paint(rig.stage());
                sheet.put(static_cast<int>(row) * columns + picture, screen.surface(),
                          "recipe " + std::to_string(recipe) + "  " + bitePictures[picture]);
            }
        });
        problems.insert(problems.end(), verdict.problems.begin(), verdict.problems.end());
    }
    sheet.save(file);
    return problems;
}

std::vector<std::string> writeContactSheet(const std::string& file, int recipe, const std::vector<int>& steps,
                                           bool accelerometer) {
    const bool single = steps.size() == 1;
    const int pictures = single ? 12 : 4;
    const int width = single ? 500 : 400;
    Sheet sheet(pictures * static_cast<int>(steps.size()), single ? 3 : 4, width, width * stageHeight / stageWidth);
    Offscreen screen;
    std::vector<std::string> problems;
    int firstCell = 0;
    for (const int step : steps) {
        const std::vector<long> frames = framesWorthSeeing(recipe, step, accelerometer, pictures);
        const Verdict verdict = play(recipe, step, accelerometer, [&](Rig& rig, long frame) {
            for (int picture = 0; picture < static_cast<int>(frames.size()); ++picture) {
                if (frames[picture] != frame)
                    continue;
                screen.paint(rig.stage());
                const Clip* bowl = rig.game().currentStep()->findClip("bowl");
                sheet.put(firstCell + picture, screen.surface(),
                          rig.game().stepClassName() + "  frame " + std::to_string(frame) +
                              (bowl ? "  bowl " + std::to_string(bowl->currentFrame()) : ""));
            }
        });
        problems.insert(problems.end(), verdict.problems.begin(), verdict.problems.end());
        firstCell += pictures;
    }
    sheet.save(file);
    return problems;
}

} // namespace tw

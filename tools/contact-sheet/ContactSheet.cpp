#include "ContactSheet.h"

#include "drive/Rehearsal.h"
#include "platform/desktop/Offscreen.h"
#include "sheet/Sheet.h"

#include <algorithm>

namespace tw {
namespace {

/// By now every step has made its entrance and waits for the player.
constexpr int framesToRest = 4 * framesPerSecond;
/// The slowest curtain, recipe 1's, falls so long before its step goes.
constexpr int curtainFrames = 32;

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

/// The frame at rest, frames spread evenly over the action, and the last before the curtain.
std::vector<long> framesWorthSeeing(int recipe, int step, bool accelerometer, int count) {
    std::vector<long> eventful;
    long last = 0;
    long before = 0;
    play(recipe, step, accelerometer, [&](Rig& rig, long frame) {
        const Clip& clip = *rig.game().currentStep();
        const long now = activity(clip, Sight(rig.stage(), &clip));
        if (std::exchange(before, now) != now && frame > framesToRest)
            eventful.push_back(frame);
        last = frame;
    });
    std::vector<long> frames{framesToRest};
    for (std::size_t pick = 0, picks = count - 2; pick < picks && !eventful.empty(); ++pick)
        frames.push_back(eventful[(2 * pick + 1) * eventful.size() / (2 * picks)]);
    frames.push_back(std::max(last - curtainFrames, frames.back()));
    return frames;
}

} // namespace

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

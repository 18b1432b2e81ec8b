#include "steps/Step.h"

#include "artwork/Artwork.h"
#include "steps/cues/HintAnimation.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

constexpr std::string_view handName = "hand_mc";
constexpr std::string_view blockerName = "stop_mc";
constexpr std::string_view pressListener = "armed";
constexpr int blankHintFrame = 1;

} // namespace

Step::Step(const StepContext& context, std::string_view scene) : Clip(context.stage), context_(context) {
    context.artwork.fill(*this, std::string(scene));
    if (Node* hand = find(handName))
        hand->takesInput = false;
    block(false);
    setScript(1, [this] {
        if (!std::exchange(begun_, true))
            start();
    });
}

std::string Step::sceneOf(std::string_view className) {
    std::string scene(className);
    const std::size_t dot = scene.find('.');
    return dot == std::string::npos ? "recipe1/" + scene : scene.replace(dot, 1, 1, '/');
}

void Step::attach(const std::string& path, std::vector<Cue> cues) {
    installCues(*this, clip(path), cues);
    std::erase_if(cueRows_, [&](const CueRow& row) { return row.clip == path; });
    cueRows_.push_back({path, std::move(cues)});
}

void Step::call(Hook hook) {
    const auto found = hooks_.find(hook);
    if (found == hooks_.end())
        throw MissingPart("'" + path() + "' has no such hook as '" + std::string(hook.name) + "'");
    const Callback answer = found->second; // it may replace itself
    answer();
}

void Step::playSound(std::string_view id) const {
    if (!id.empty())
        root().playSound(id);
}

void Step::holdSound(std::string_view id) const {
    if (!id.empty())
        root().commonSnd(id);
}

void Step::armPress(Node& node, Callback answer) {
    disarmPress(node);
    node.buttonMode = true;
    node.on(events::Down, this, pressListener, [this, &node, answer = std::move(answer)] {
        disarmPress(node);
        answer();
    });
}

void Step::disarmPress(Node& node) {
    node.buttonMode = false;
    node.off(events::Down, this, pressListener);
}

void Step::pointAt(Point position) {
    if (Node* hand = find(handName)) {
        hand->visible = true;
        hand->moveTo(position);
        hand->toFront();
    }
}

void Step::hideHand() {
    if (Node* hand = find(handName))
        hand->visible = false;
}

void Step::block(bool blocked) {
    blocked_ = blocked;
    if (Node* blocker = find(blockerName))
        blocker->visible = blocked;
}

Clip& Step::hintClip() const {
    return hintPlace.insideStep.empty() ? root().hintOverlay() : clip(hintPlace.insideStep);
}

void Step::showHint(int frame, bool replay) {
    Clip& overlay = hintClip();
    overlay.visible = true;
    overlay.gotoAndStop(frame);
    Clip* animation = HintAnimation::within(overlay);
    if (animation && replay)
        HintAnimation::replay(*animation, root());
}

void Step::hideHint() {
    Clip& overlay = hintClip();
    if (!hintPlace.insideStep.empty()) {
        overlay.gotoAndStop(blankHintFrame);
        return;
    }
    overlay.visible = false;
    if (hintPlace.parkingFrame != 0)
        overlay.gotoAndStop(hintPlace.parkingFrame);
}

void Step::finish(double delayMilliseconds) {
    if (!std::exchange(finished_, true))
        after(delayMilliseconds, [this] { root().advance(); });
}

} // namespace tw

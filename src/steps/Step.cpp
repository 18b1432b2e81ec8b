/*
 * Runs one screen of a recipe. The constructor fills the clip from its scene and leaves a script
 * on frame 1 that calls `start` once. From then on callbacks drive it: hooks run through `call`,
 * and presses, drags and the delayed hand-over run as listeners and timers owned by the step.
 * One-shot listeners are removed before their answer runs, so an answer may set up the same
 * interaction again.
 */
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
constexpr std::string_view releaseListener = "itemfuns1";
constexpr int blankHintFrame = 1;

/// Whether a picture shows at a point of the stage. Touch areas do not count.
bool drawnAt(const Node& node, Point onStage) {
    // A hidden clip or a mask rules out everything inside it, so the walk does not go into its
    // children.
    if (!node.visible || node.isMask)
        return false;
    if (node.kind() != Node::Kind::Clip)
        return node.kind() == Node::Kind::Picture && node.covers(node.fromStage(onStage));
    return std::ranges::any_of(static_cast<const Clip&>(node).children(),
                               [onStage](const auto& child) { return drawnAt(*child, onStage); });
}

/// How far a fingertip must sink to rest on the thing below it; 0 if nothing is within reach.
double reachTo(const Node& meant, Point fingertip) {
    constexpr int longestReach = 200;
    constexpr int stride = 6;
    constexpr double pastTheEdge = 20;
    // Probes downwards in stage coordinates, at 0, 6, 12 and so on up to 198. A picture first met
    // at 48 gives 68, which puts the fingertip past the edge instead of on it.
    for (int gap = 0; gap <= longestReach; gap += stride) {
        if (drawnAt(meant, {fingertip.x, fingertip.y + gap}))
            return gap == 0 ? 0 : gap + pastTheEdge;
    }
    return 0;
}

} // namespace

Step::Step(const StepContext& context, std::string_view scene) : Clip(context.stage), context_(context), scene_(scene) {
    context.artwork.fill(*this, scene_);
    // Otherwise the hand, drawn above the other children, could catch the press that it points
    // out.
    if (Node* hand = find(handName))
        hand->takesInput = false;
    block(false);
    setScript(1, [this] {
        // The clip may come back to frame 1, and the flag keeps `start` from running again.
        if (!std::exchange(begun_, true))
            start();
    });
}

void Step::attach(const std::string& path, std::vector<Cue> cues) {
    installCues(*this, clip(path), cues);
    // A clip that is attached again replaces its row, so each path has one. The cues are moved
    // only now because the installation above still reads them.
    std::erase_if(cueRows_, [&](const CueRow& row) { return row.clip == path; });
    cueRows_.push_back({path, std::move(cues)});
}

void Step::attachSceneCues() {
    const std::function<void(const Clip&, const std::string&)> visit = [&](const Clip& parent, const std::string& at) {
        for (const auto& child : parent.children()) {
            // A clip without a name has no path, so the walk skips it together with all that it
            // holds.
            if (child->kind() != Kind::Clip || child->name.empty())
                continue;
            const auto& clip = static_cast<const Clip&>(*child);
            const std::string path = at + child->name;
            const bool attached = std::ranges::any_of(cueRows_, [&](const CueRow& row) { return row.clip == path; });
            // The empty list installs just the scene's own cues. Paths that already have a row are
            // left alone, so cues given earlier survive and a second call does not install them
            // twice.
            if (!attached && clip.timeline() && !clip.timeline()->cues.empty())
                attach(path, {});
            visit(clip, path + '.');
        }
    };
    visit(*this, "");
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

void Step::carryTo(Node& piece, Node& target, Callback onLanding, Callback onMiss) {
    piece.visible = true;
    piece.toFront();
    stage().startDrag(piece);
    piece.on(events::Up, this, releaseListener, [=, this, &piece, &target] {
        const bool landed = piece.overlaps(target);
        // Drag and listener both stay, so the next release is tested against the target again.
        if (!landed && !onMiss)
            return;
        stage().stopDrag();
        piece.off(events::Up, this, releaseListener);
        // Set before the callback, which may then show the piece again or hide it.
        piece.visible = !landed;
        (landed ? onLanding : onMiss)();
    });
}

void Step::pointAt(Point position, const Node* meant) {
    Clip* hand = findClip(handName);
    if (!hand)
        return;
    hand->visible = true;
    hand->moveTo(position);
    hand->toFront();
    if (Node* glove = hand->find("glove")) {
        const Point fingertip = toStage(position);
        // The reach is measured on the stage, so the sum is made there and then converted into the
        // hand's coordinates, which needs the hand to have moved already. Without `meant` the
        // offset is 0, which also undoes the reach of an earlier call.
        glove->moveTo(hand->fromStage(fingertip + Point{0, meant ? reachTo(*meant, fingertip) : 0}));
    }
}

void Step::hideHand() {
    if (Node* hand = find(handName))
        hand->visible = false;
}

void Step::block(bool blocked) {
    // Kept even when the scene has no blocker, so `blocked` still tells what was asked for.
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
    else if (animation)
        HintAnimation::attach(*animation, root());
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
    // The flag is set at the call, not after the delay: `finished` is true while the step waits,
    // and a later call with a shorter delay does not hasten the advance.
    if (!std::exchange(finished_, true))
        after(delayMilliseconds, [this] { root().advance(); });
}

} // namespace tw

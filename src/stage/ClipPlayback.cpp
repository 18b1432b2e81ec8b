// A clip as a film: its playhead, the children of each frame, and frame scripts.
#include "stage/Clip.h"

#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

/// Scripts that keep sending each other on are a fault of the artwork, not a reason to overflow the stack.
constexpr int mostNestedJumps = 64;
// Frames count from 1, so 0 comes before them all; passed as the previous frame, it also keeps
// `placeChildren` from starting first scripts.
constexpr int noFrame = 0;

} // namespace

// The timeline must not be null, as its placements are read at once. Only children made from
// placements go; those added by code stay, and so do the values of `playing_` and `started_`.
void Clip::setTimeline(std::shared_ptr<const Timeline> timeline) {
    for (const auto& node : placed_) {
        if (node)
            removeChild(*node);
    }
    timeline_ = std::move(timeline);
    placed_.assign(timeline_->placements.size(), {});
    frame_ = 1;
    // The flag outlives a change of timeline, so the clip enters `films_` at most once.
    if (totalFrames() > 1 && !getsAdvanced_) {
        getsAdvanced_ = true;
        stage().films_.emplace_back(this);
    }
    placeChildren(noFrame);
}

std::string_view Clip::currentLabel() const {
    std::string_view latest;
    if (!timeline_)
        return latest;
    int latestFrame = noFrame;
    // Labels are not taken to be in frame order, so all are compared: with labels on 1, 10 and 20
    // and the playhead on 12, the one on 10 wins.
    for (const auto& [label, frame] : timeline_->labels) {
        if (frame <= frame_ && frame > latestFrame) {
            latest = label;
            latestFrame = frame;
        }
    }
    return latest;
}

int Clip::frameOf(std::string_view label) const {
    if (timeline_) {
        if (const auto found = timeline_->labels.find(label); found != timeline_->labels.end())
            return found->second;
    }
    throwMissing("label", label);
}

// Until `started_` is set, the clip rests on its first frame, so that frame's script is not
// skipped.
void Clip::advance() {
    if (playing_ && started_)
        jump(frame_ == totalFrames() ? 1 : frame_ + 1, true);
}

void Clip::jump(int frame, bool thenPlay) {
    // Set before the early return, so that `gotoAndStop` on the current frame still stops the
    // clip, and before the script, whose own `play` or `stop` then wins.
    playing_ = thenPlay;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_)
        return;
    if (nestedJumps_ >= mostNestedJumps)
        throw std::runtime_error("the frame scripts of '" + path() + "' jump in a circle");

    // A jump counts as the start: `startScripts` will no longer run a script for this clip.
    started_ = true;
    placeChildren(std::exchange(frame_, frame));
    ++nestedJumps_;
    stage().guarded([this, frame] {
        frameEntered();
        // `frameEntered` may itself jump; that inner jump has then dealt with its own frame's
        // script, and running it here would repeat it.
        if (frame_ == frame)
            runScript();
    });
    --nestedJumps_;
}

void Clip::foresee(int frame) {
    foreseen_.clear();
    if (!timeline_)
        return;
    frame = std::clamp(frame, 1, totalFrames());
    for (const Placement& placement : timeline_->placements) {
        // The test of `placeChildren` seen from the current frame: what would last through the
        // jump is left out.
        if (!placement.existsOn(frame) || (!placement.fresh && placement.existsOn(frame_)))
            continue;
        auto node = placement.make(stage());
        // A frame track would start the child clip playing; where it rests is enough for its pictures.
        for (const Track& track : placement.tracks) {
            if (track.property != Property::Frame)
                setValue(*node, track.property, track.valueAt(frame));
        }
        foreseen_.push_back(std::move(node));
    }
}

void Clip::placeChildren(int previousFrame) {
    foreseen_.clear();
    const auto timeline = timeline_; // a listener may swap it
    std::vector<Ref<Clip>> born;
    for (std::size_t layer = 0; layer < placed_.size() && timeline == timeline_; ++layer) {
        const Placement& placement = timeline->placements[layer];
        // A placement that exists on frames 3 to 8 and is not `fresh` keeps its child in a jump
        // from 4 to 6, but gets a new one in a jump from 2 to 4.
        const bool lasts = !placement.fresh && placement.existsOn(previousFrame) && placement.existsOn(frame_);
        if (!lasts && placed_[layer])
            removeChild(*std::exchange(placed_[layer], {}));
        if (!placement.existsOn(frame_))
            continue;

        Node* node = lasts ? placed_[layer].get() : &place(static_cast<int>(layer));
        // Code may have destroyed the child or moved it to another parent; it is then neither
        // posed nor made again while its placement lasts.
        if (!node || node->parent_ != this)
            continue;
        if (!lasts && node->kind() == Kind::Clip)
            born.emplace_back(static_cast<Clip*>(node));
        for (const Track& track : placement.tracks) {
            const double value = track.valueAt(frame_);
            // A lasting child is given only values that differ between the two frames, so an x set
            // by code survives while the track's x stays the same.
            if (!lasts || value != track.valueAt(previousFrame))
                setValue(*node, track.property, value);
        }
    }
    // Before the parent's script, so that what that tells a new child wins over the child's own first script.
    if (previousFrame != noFrame && !born.empty() && onStage()) {
        for (const auto& each : born) {
            if (each)
                each->startScripts();
        }
    }
}

Node& Clip::place(int layer) {
    // Walks down from the front past children with a negative or higher layer. With layers 0, 2,
    // -1 and a new layer 1, the index goes from 3 to 1, just above layer 0.
    std::size_t index = children_.size();
    while (index > 0 && (children_[index - 1]->layer_ < 0 || children_[index - 1]->layer_ > layer))
        --index;
    auto node = timeline_->placements[layer].make(stage());
    node->layer_ = layer;
    placed_[layer] = node.get();
    return addChildAt(std::move(node), index);
}

void Clip::startScripts() {
    // The copy keeps the loop valid and the nodes alive while scripts change the children; the
    // parent test skips those taken away meanwhile.
    for (const auto& node : std::vector(children_)) {
        if (node->kind() == Kind::Clip && node->parent_ == this)
            static_cast<Clip&>(*node).startScripts();
    }
    if (!std::exchange(started_, true))
        stage().guarded([this] { runScript(); });
}

void Clip::runScript() {
    if (const auto found = scripts_.find(frame_); found != scripts_.end()) {
        const Callback script = found->second; // it may replace itself
        script();
    }
}

} // namespace tw

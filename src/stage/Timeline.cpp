/*
 * Links keyframes to nodes: `Track::valueAt` works out a property's number for a frame, and
 * `setValue` and `valueOf` write and read such numbers on a node. Every property travels as a
 * double, including visibility and frame numbers.
 */
#include "stage/Timeline.h"

#include "stage/Clip.h"

#include <algorithm>
#include <cmath>

namespace tw {

double valueOf(const Node& node, Property property) {
    switch (property) {
    case Property::X: return node.x;
    case Property::Y: return node.y;
    case Property::ScaleX: return node.scaleX;
    case Property::ScaleY: return node.scaleY;
    case Property::Rotation: return node.rotation;
    case Property::Alpha: return node.alpha;
    case Property::Visible: return node.visible ? 1 : 0;
    case Property::Frame: return node.kind() == Node::Kind::Clip ? static_cast<const Clip&>(node).currentFrame() : 1;
    }
    return 0;
}

void setValue(Node& node, Property property, double value) {
    switch (property) {
    case Property::X: node.x = value; break;
    case Property::Y: node.y = value; break;
    case Property::ScaleX: node.scaleX = value; break;
    case Property::ScaleY: node.scaleY = value; break;
    case Property::Rotation: node.rotation = value; break;
    case Property::Alpha: node.alpha = value; break;
    case Property::Visible: node.visible = value >= 0.5; break;
    case Property::Frame:
        // The kind makes the cast valid; other nodes ignore the property. Rounding is needed
        // because values between two keys are seldom whole.
        if (node.kind() == Node::Kind::Clip)
            static_cast<Clip&>(node).gotoAndStop(static_cast<int>(std::lround(value)));
        break;
    }
}

double Track::valueAt(int frame) const {
    // `next` is the first key after `frame`, so a key takes effect on its own frame. `keys` must
    // not be empty, or the line below would read past the end.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& from = *std::prev(next);
    if (next == keys.end())
        return from.value;
    // From 0 on frame 1 to 100 on frame 11, frame 6 has passed 0.5 of the way, which is 50 when
    // eased linearly. `next` lies beyond `frame` and `from` does not, so the divisor is above
    // zero.
    const double passed = static_cast<double>(frame - from.frame) / (next->frame - from.frame);
    return from.value + (next->value - from.value) * eased(next->ease, passed);
}

std::vector<int> Timeline::segmentEnds() const {
    // Follows the order of the cues, neither sorted nor rid of duplicates.
    std::vector<int> ends;
    for (const SceneCue& cue : cues) {
        if (cue.stops)
            ends.push_back(cue.frame);
    }
    return ends;
}

} // namespace tw

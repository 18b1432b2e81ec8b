#pragma once

#include "artwork/Reel.h"

#include <functional>

namespace tw {

/// Where something is on each frame.
using Way = std::function<Point(int frame)>;

/// The layers of a vessel, from back to front.
enum class Depth { Behind, Back, Surface, Food, Inside, Front, Above };

/// Something that an effect shows, with its pose as a function of the frame.
struct Puppet {
    Layer look{};
    Depth depth = Depth::Above;
    FrameRange frames{};
    std::function<Pose(int frame)> pose{};
    /// If set, only this box of the look shows.
    std::function<Rect(int frame)> window{};
    /// Orders puppets of one depth; equal ones keep the order in which they were added.
    double rank = 0;

    /// The same as a layer with keyframes, in a clip of that length.
    Layer keyed(int length) const;
};

/// The pose that puts an anchor of the look on a target. Without the anchor, the middle of its lower edge goes there.
Pose holding(const Layer& look, std::string_view anchor, Point target, double turn = 0);

} // namespace tw

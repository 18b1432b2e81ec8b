#pragma once

#include "artwork/Reel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

/// A stretch of time, in frames, over which something goes from not begun to done.
struct Span {
    double begin = 0;
    double end = 0;

    double length() const { return end - begin; }
    /// From 0 to 1.
    double at(int frame, Ease ease = Ease::Linear) const {
        return frame >= end ? 1 : frame <= begin ? 0 : eased(ease, (frame - begin) / length());
    }
    double smooth(int frame) const { return at(frame, Ease::InOut); }
    /// From 0 up to 1 and back.
    double hump(int frame) const { return std::sin(at(frame) * std::numbers::pi); }
    /// The stretch between two shares of this one.
    Span part(double from, double to) const { return {std::lerp(begin, end, from), std::lerp(begin, end, to)}; }
    /// One of `count` equal stretches.
    Span turn(std::size_t index, std::size_t count) const {
        const double share = 1 / static_cast<double>(count);
        return part(share * static_cast<double>(index), share * static_cast<double>(index + 1));
    }

    int firstFrame() const { return static_cast<int>(std::floor(begin)) + 1; }
    /// The frames on which it has begun and is not yet done.
    FrameRange during() const { return {firstFrame(), static_cast<int>(std::ceil(end)) - 1}; }
    FrameRange onwards() const { return {firstFrame(), endless}; }
};

/// From -1 to 1 and back, once in `period` frames.
inline double wave(double frame, double period) {
    return std::sin(frame / period * 2 * std::numbers::pi);
}

inline Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

inline Pose mix(const Pose& from, const Pose& to, double share) {
    return {mix(from.at, to.at, share), std::lerp(from.scaleX, to.scaleX, share),
            std::lerp(from.scaleY, to.scaleY, share), std::lerp(from.turn, to.turn, share),
            std::lerp(from.alpha, to.alpha, share)};
}

} // namespace tw

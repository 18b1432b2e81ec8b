#pragma once

#include "stage/Geometry.h"

namespace tw {

/// A level circle, which is seen as an ellipse a third as tall as wide.
struct Oval {
    static constexpr double flatness = 0.325;

    Point centre{};
    double radius = 0;

    /// A point given as shares of the two radii.
    Point at(Point share) const { return centre + Point{share.x * radius, share.y * radius * flatness}; }
    Point shareOf(Point offset) const { return {offset.x / radius, offset.y / (radius * flatness)}; }
};

} // namespace tw

#pragma once

#include "stage/Geometry.h"

#include <string>

namespace tw::kit {

/// A clip of a bowl step: an item's number, or a path such as "bowl1" or "item4.it". A path may start with one of
/// three roles: `vessel` (the vessel in use), `item` (the item in turn) and `piece` (what is, or last was, in hand).
struct Part {
    Part() = default;
    Part(int itemNumber) : path("item" + std::to_string(itemNumber)) {}
    Part(const char* partPath) : path(partPath) {}
    Part(std::string partPath) : path(std::move(partPath)) {}

    /// False for the empty path, which options use for "none".
    explicit operator bool() const { return !path.empty(); }

    std::string path;
};

/// A place, as an offset from where a part stands at the moment: `{150, -80}`, `{0, -100, "bowl1"}`.
struct Spot {
    double x = 0;
    double y = 0;
    Part from = "vessel";
};

/// A place that depends on no part.
inline Spot fixedAt(double x, double y) {
    return {x, y, Part{}};
}

/// A test of the frame that a part stands on.
struct FrameTest {
    int frame = 1;
    bool orLater = false;
    Part of = "vessel";

    bool passes(int current) const { return orLater ? current >= frame : current == frame; }
};

inline FrameTest onFrame(int frame, Part of = "vessel") {
    return {frame, false, std::move(of)};
}

inline FrameTest fromFrame(int frame, Part of = "vessel") {
    return {frame, true, std::move(of)};
}

} // namespace tw::kit

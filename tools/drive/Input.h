#pragma once

#include "stage/Geometry.h"

#include <string>

namespace tw {

/// One thing that a player does to the device.
struct Input {
    enum class Kind { Down, Move, Up, Key, Accel, Mic, Focus };

    Kind kind = Kind::Move;
    /// The position or the three readings; a key code, a level or the focus (1 or 0) is `x` alone.
    double x = 0;
    double y = 0;
    double z = 0;

    static Input pointer(Kind kind, Point at) { return {kind, at.x, at.y}; }

    /// The driver's command that does exactly this.
    std::string command() const;
};

} // namespace tw

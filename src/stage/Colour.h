#pragma once

#include <cstdint>

namespace tw {

/// Red, green, blue and opacity, each from 0 to 1. The default is white, which as a multiplier changes nothing.
struct Colour {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// From 0xRRGGBB.
    static constexpr Colour rgb(std::uint32_t hex, double alpha = 1) {
        return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
    }

    constexpr Colour operator*(const Colour& other) const {
        return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
    }
    bool operator==(const Colour&) const = default;
};

/// A halo along the edge of what a node draws, outside it or inside.
struct Glow {
    Colour colour{};
    double blur = 5;
    double strength = 2;
    bool inner = false;

    bool operator==(const Glow&) const = default;
};

} // namespace tw

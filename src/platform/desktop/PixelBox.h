#pragma once

#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tw {

/// An upright box of whole display pixels. One without area is empty.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that a box touches.
    static PixelBox covering(const Rect& box) {
        return {whole(std::floor(box.left)), whole(std::floor(box.top)), whole(std::ceil(box.right)),
                whole(std::ceil(box.bottom))};
    }
    /// A box with each edge moved to the nearest pixel boundary.
    static PixelBox nearest(const Rect& box) {
        return {whole(box.left + 0.5), whole(box.top + 0.5), whole(box.right + 0.5), whole(box.bottom + 0.5)};
    }
    /// Rounds down, and keeps even a runaway coordinate within reach of an int.
    static int whole(double value) {
        constexpr double farthest = 1e6;
        return std::isnan(value) ? 0 : static_cast<int>(std::floor(std::clamp(value, -farthest, farthest)));
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    long area() const { return empty() ? 0 : static_cast<long>(width()) * height(); }

    PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelBox grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    PixelBox intersected(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    PixelBox united(const PixelBox& other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    bool overlaps(const PixelBox& other) const { return !intersected(other).empty(); }
    bool contains(const PixelBox& other) const { return intersected(other) == other; }
    bool operator==(const PixelBox&) const = default;
};

} // namespace tw

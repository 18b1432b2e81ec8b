/*
 * Hit-tests figures by geometry alone, whatever their paint: `contains` rejects points outside
 * `bounds`, then applies the form's own test.
 */
#include "stage/Shape.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

/// A ray from a point inside crosses the outline an odd number of times.
bool polygonContains(const std::vector<Point>& corners, Point point) {
    bool inside = false;
    // Starting from the last corner closes the outline; `corners` must not be empty.
    Point from = corners.back();
    for (const Point to : corners) {
        // An edge counts only one of its two ends, so a corner that two edges share is not crossed
        // twice. Level edges fail this test, which keeps the division below from a zero divisor.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside;
}

} // namespace

Rect Figure::bounds() const {
    if (form != Form::Polygon || points.empty())
        return box;
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &Point::x);
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &Point::y);
    return {leftmost.x, highest.y, rightmost.x, lowest.y};
}

bool Figure::contains(Point point) const {
    if (!bounds().contains(point))
        return false;
    const Point offset = point - box.centre();
    switch (form) {
    case Form::Box: return true;
    // Offsets are fractions of the full size, hence the 0.5: in a box of 100 by 50, (30, 10) gives
    // 0.36 and is inside, (40, 20) gives 0.57 and is not.
    case Form::Ellipse: return std::hypot(offset.x / box.width(), offset.y / box.height()) <= 0.5;
    case Form::Polygon: return !points.empty() && polygonContains(points, point);
    }
    return false;
}

} // namespace tw

/*
 * Boxes and affine transforms for placing and hit-testing nodes. Empty boxes and collapsed
 * matrices yield plain defaults instead of errors, so callers that must tell the difference ask
 * `empty` or `invertible` first.
 */
#include "stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

Rect Rect::united(const Rect& other) const {
    // An empty box adds nothing; otherwise its corner, often 0, 0, would stretch the union.
    if (empty() || other.empty())
        return empty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Rect Rect::intersected(const Rect& other) const {
    const Rect shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    // Boxes that lie apart would give a right edge left of the left one; all such results become
    // the same zero box.
    return shared.empty() ? Rect{} : shared;
}

Matrix Matrix::pose(Point position, double scaleX, double scaleY, double degrees) {
    if (degrees == 0)
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // With y pointing down, positive degrees turn clockwise: 90 takes (1, 0) to (0, 1).
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner offset goes through the whole outer transform: an inner tx of 5 under a scale of 2
    // and a move of 10 becomes 20.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::apply(const Rect& box) const {
    if (box.empty())
        return {};
    // Any corner can become an extreme: a box 100 by 20 at the origin, turned by 90 degrees, spans
    // x from -20 to 0 and y from 0 to 100.
    const Point p = apply(Point{box.left, box.top});
    const Point q = apply(Point{box.right, box.top});
    const Point r = apply(Point{box.right, box.bottom});
    const Point s = apply(Point{box.left, box.bottom});
    return {std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y}), std::max({p.x, q.x, r.x, s.x}),
            std::max({p.y, q.y, r.y, s.y})};
}

bool Matrix::invertible() const {
    constexpr double collapsed = 1e-12;
    return std::abs(a * d - b * c) > collapsed;
}

Matrix Matrix::inverted() const {
    if (!invertible())
        return {};
    const double det = a * d - b * c;
    // For a scale of 2 and a tx of 10, this gives a scale of 0.5 and a tx of -5, which takes 20
    // back to 5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace tw

#pragma once

namespace tw {

/// The design stage, which is stretched to the display. Every position in the game is in its units.
inline constexpr int stageWidth = 1280;
inline constexpr int stageHeight = 768;

/// A position or an offset.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright box. One without area is empty: it contains and overlaps nothing.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect sized(double x, double y, double width, double height) {
        return {x, y, x + width, y + height};
    }
    static constexpr Rect around(Point centre, double width, double height) {
        return sized(centre.x - width / 2, centre.y - height / 2, width, height);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr Rect grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Matrix pose(Point position, double scaleX, double scaleY, double degrees);

    /// The transform that applies `inner` first and this one second.
    Matrix operator*(const Matrix& inner) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed corners.
    Rect apply(const Rect& box) const;
    bool invertible() const;
    /// The identity for a transform that has collapsed to a line or a point.
    Matrix inverted() const;
    bool operator==(const Matrix&) const = default;
};

} // namespace tw

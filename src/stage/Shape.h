#pragma once

#include "stage/Node.h"

#include <vector>

namespace tw {

/// A flat geometric form with its paint. One without fill or stroke draws nothing and still takes input.
struct Figure {
    enum class Form { Box, Ellipse, Polygon };

    Form form = Form::Box;
    /// Of a box or an ellipse.
    Rect box{};
    double cornerRadius = 0;
    /// The corners of a polygon.
    std::vector<Point> points{};
    std::optional<Colour> fill{};
    std::optional<Colour> stroke{};
    double strokeWidth = 1;

    /// The box around the form, without its stroke.
    Rect bounds() const;
    bool contains(Point point) const;
    bool operator==(const Figure&) const = default;
};

/// A node that shows one figure: a touch area, a mask, a dimming cover or a bar.
class Shape : public Node {
public:
    Shape(Stage& stage, Figure drawn) : Node(stage), figure(std::move(drawn)) {}

    Figure figure;

    Kind kind() const final { return Kind::Shape; }
    Rect bounds(const Matrix& transform) const override { return transform.apply(figure.bounds()); }
    bool covers(Point local) const override { return figure.contains(local); }
};

} // namespace tw

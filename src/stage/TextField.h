#pragma once

#include "stage/Node.h"
#include "stage/Text.h"

namespace tw {

/// A node that shows text in a box: `text`, `format`, `ranges`, `box` and `wordWrap` come from `TextBlock`.
class TextField : public Node, public TextBlock {
public:
    explicit TextField(Stage& stage, TextBlock block = {}) : Node(stage), TextBlock(std::move(block)) {}

    TextMetrics metrics() const;
    double textWidth() const { return metrics().width; }
    double textHeight() const { return metrics().height; }
    Rect characterBox(std::size_t byte) const;

    Kind kind() const final { return Kind::Text; }
    Rect bounds(const Matrix& transform) const override { return transform.apply(Rect{0, 0, box.width, box.height}); }
    bool covers(Point local) const override { return bounds({}).contains(local); }
};

} // namespace tw

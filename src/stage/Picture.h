#pragma once

#include "stage/Image.h"
#include "stage/Node.h"

namespace tw {

/// A node that shows a bitmap, or nothing while it has none.
class Picture : public Node {
public:
    explicit Picture(Stage& stage, std::shared_ptr<const Image> bitmap = {}) : Node(stage), image(std::move(bitmap)) {}

    std::shared_ptr<const Image> image;

    Kind kind() const final { return Kind::Picture; }
    Rect bounds(const Matrix& transform) const override { return image ? transform.apply(image->bounds) : Rect{}; }
    bool covers(Point local) const override;
};

} // namespace tw

#pragma once

#include "stage/Colour.h"
#include "stage/EraseMask.h"
#include "stage/EventDispatcher.h"
#include "stage/Geometry.h"

#include <optional>
#include <string>

namespace tw {

class Clip;

/// Anything on the display tree. Its looks are plain fields: the painter finds out by itself what has changed.
///
/// A parent shares the ownership of its children, so a node that is taken off the tree is destroyed unless someone
/// else holds it; but never before the running handler has returned.
class Node : public EventDispatcher {
public:
    /// Which class of `stage/` this is, for those who walk the tree.
    enum class Kind { Clip, Picture, Shape, Text };

    using EventDispatcher::EventDispatcher;

    std::string name;
    /// The origin, in the parent.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// In degrees, clockwise.
    double rotation = 0;
    /// A transparent node still takes input; a hidden one does not.
    double alpha = 1;
    bool visible = true;
    /// Hidden now, or waiting beyond the edges, and shown soon: meanwhile the painter has all of its pictures decoded
    /// behind the frames, at the sizes that it will show them in, so that the frame that shows it need not wait for
    /// them.
    bool showsSoon = false;
    /// False lets the pointer through this node and all below it.
    bool takesInput = true;
    /// Shows the hand cursor over this node and all below it.
    bool buttonMode = false;
    /// A mask is not drawn; its siblings show, and take input, only where it would be. At most one per parent.
    bool isMask = false;
    /// Multiplies the colours of this node and all below it.
    Colour tint;
    std::optional<Glow> glow;
    std::shared_ptr<EraseMask> eraseMask;
    /// Drawn only over what its parent's children below it have drawn, as an outline along a cut edge is. That holds
    /// where the parent is drawn as a layer of its own: with an erase mask, a mask or a fade.
    bool atop = false;

    virtual Kind kind() const = 0;

    Clip* parent() const { return parent_; }
    bool onStage() const;
    /// On the stage, with no hidden node on the way up.
    bool shown() const;
    /// The names from the top of the tree down to here, joined by dots; for messages.
    std::string path() const;
    void removeFromParent();
    /// Raises the node above its siblings.
    void toFront();

    Point position() const { return {x, y}; }
    void moveTo(Point to) { x = to.x, y = to.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// From this node's own coordinates to its parent's, and to the stage's.
    Matrix matrix() const { return Matrix::pose({x, y}, scaleX, scaleY, rotation); }
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().apply(local); }
    Point fromStage(Point onStage) const { return stageMatrix().inverted().apply(onStage); }
    /// Where the pointer was last seen, in this node's own coordinates.
    Point pointer() const;

    /// The box around everything in the node, hidden or not, after `transform` from its own coordinates.
    virtual Rect bounds(const Matrix& transform) const = 0;
    Rect stageBounds() const { return bounds(stageMatrix()); }
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
    /// The size of the box in the parent; the setters change the scale.
    double width() const { return bounds(matrix()).width(); }
    double height() const { return bounds(matrix()).height(); }
    void setWidth(double width);
    void setHeight(double height);

    /// Whether the node's own shapes cover a point given in its own coordinates.
    virtual bool covers(Point local) const = 0;
    /// The topmost node, this or one below it, that takes input at a point given in the parent's coordinates.
    Node* targetAt(Point inParent);

protected:
    virtual Node* targetWithin(Point local) { return covers(local) ? this : nullptr; }

private:
    friend class Clip;

    Clip* parent_ = nullptr;
    /// Its place in the parent's timeline, which orders it among the siblings until code moves it; else -1.
    int layer_ = -1;
    /// Set while it hears of its removal, so that a listener cannot remove it a second time.
    bool leaving_ = false;
};

} // namespace tw

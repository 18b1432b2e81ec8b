#pragma once

#include "stage/Node.h"

namespace tw {

/// The one finger or mouse: turns its raw events into events on nodes, and carries the dragged node along.
/// Reached through `Stage`.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void press(Point at);
    void move(Point to);
    void release(Point at);
    /// A release that the player did not mean, and so no click.
    void abandon();

    Point position() const { return position_; }
    bool isDown() const { return down_; }

    void startDrag(Node& node, bool byOrigin);
    void stopDrag() { dragged_ = {}; }
    Node* dragged() const { return dragged_.get(); }
    /// Brings the dragged node to the pointer, wherever code has put it since.
    void carry();

private:
    /// A node and its ancestors, from the inside out.
    using Chain = std::vector<Ref<Node>>;

    Chain chainUnderPointer() const;
    void hover(const Chain& chain);
    void bubble(EventType type, const Chain& chain);

    Stage& stage_;
    Point position_;
    bool down_ = false;
    Chain pressed_;
    Chain hovered_;
    Ref<Node> dragged_;
    Point dragOffset_;
};

} // namespace tw

/*
 * Works out a node's place from its `parent_` links: names, matrices and visibility are combined
 * from here up to the top, while `targetAt` maps a parent's point into the node. Nothing is
 * cached, so changed fields count at once.
 */
#include "stage/Node.h"

#include "stage/Stage.h"

#include <cmath>

namespace tw {

bool Node::onStage() const {
    return parent_ ? parent_->onStage() : this == &stage().top();
}

bool Node::shown() const {
    return visible && (parent_ ? parent_->shown() : onStage());
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : std::string();
    // Unnamed nodes add no dot: `stage`, an empty name and `door` give `stage.door`.
    return above.empty() || name.empty() ? above + name : above + "." + name;
}

void Node::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

void Node::toFront() {
    if (parent_)
        parent_->setChildIndex(*this, parent_->children().size() - 1);
}

Matrix Node::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Point Node::pointer() const {
    return fromStage(stage().pointer());
}

void Node::setWidth(double width) {
    // Measured at scale 1, and the old sign is kept, so a mirrored node stays mirrored: 50 wide at
    // `scaleX` -1, set to 100, gives -2.
    if (const double own = bounds({}).width(); own > 0)
        scaleX = std::copysign(width / own, scaleX);
}

void Node::setHeight(double height) {
    if (const double own = bounds({}).height(); own > 0)
        scaleY = std::copysign(height / own, scaleY);
}

Node* Node::targetAt(Point inParent) {
    if (!visible || !takesInput || isMask)
        return nullptr;
    const Matrix transform = matrix();
    // A node scaled to 0 has no inverse and so takes no input.
    return transform.invertible() ? targetWithin(transform.inverted().apply(inParent)) : nullptr;
}

} // namespace tw

// A clip as a parent; its frames are in ClipPlayback.cpp.
#include "stage/Clip.h"

#include "stage/Stage.h"
#include "stage/TextField.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

bool coversInParent(const Node& node, Point point) {
    // The point is in the parent's coordinates, so the inverse takes it into the node's own. A
    // node scaled to zero has no inverse and covers nothing.
    const Matrix transform = node.matrix();
    return transform.invertible() && node.covers(transform.inverted().apply(point));
}

} // namespace

Clip::Clip(Stage& stage, std::shared_ptr<const Timeline> timeline) : Node(stage) {
    if (timeline)
        setTimeline(std::move(timeline));
}

Clip::~Clip() {
    releaseChildren();
}

void Clip::releaseChildren() {
    // Other owners may keep a child alive longer than this clip, so its back pointer must be
    // cleared. The list is emptied first, so the children can no longer be found here while they
    // are let go.
    const auto released = std::exchange(children_, {});
    for (const auto& node : released)
        node->parent_ = nullptr;
}

// The parent's list holds the shared pointer that a bare reference lacks, so a node without a
// parent cannot be added this way.
void Clip::addChild(Node& node) {
    if (!node.parent_)
        throw std::logic_error("'" + node.name + "' has no parent to be taken from");
    addChild(node.parent_->children_[node.parent_->childIndex(node)]);
}

void Clip::adopt(std::shared_ptr<Node> node, std::size_t index) {
    // A child that is already here only changes place, with no removal and no stage events.
    if (node->parent_ == this) {
        setChildIndex(*node, index);
        return;
    }
    if (node->kind() == Kind::Clip && static_cast<Clip&>(*node).contains(*this))
        throw std::logic_error("'" + node->name + "' cannot be put inside itself");
    node->removeFromParent();
    node->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), node);
    if (onStage()) {
        stage().hasNewClips_ = true;
        announce(*node, events::AddedToStage);
    }
}

void Clip::removeChild(Node& node) {
    // The leaving_ flag stops a listener that removes the node again during its own removal event
    // from starting a second removal.
    if (node.parent_ != this || node.leaving_)
        return;
    // Keeps the node alive through its listeners and the erasure below, which may drop the last
    // other reference.
    stage().removed_.push_back(children_[childIndex(node)]);
    if (onStage()) {
        node.leaving_ = true;
        announce(node, events::RemovedFromStage);
        node.leaving_ = false;
    }
    // Searches afresh, because the listeners may have changed the list since the index was found.
    std::erase_if(children_, [&](const auto& each) { return each.get() == &node; });
    node.parent_ = nullptr;
    node.layer_ = -1;
}

void Clip::removeChildren() {
    // Works on a copy, as each removal shortens the real list. A child that a listener has taken
    // away meanwhile fails removeChild's parent check.
    for (const auto& node : std::vector(children_))
        removeChild(*node);
}

void Clip::announce(Node& node, EventType type) {
    // Children that a listener adds get an announcement of their own.
    const auto below = node.kind() == Kind::Clip ? static_cast<Clip&>(node).children_ : decltype(children_){};
    node.dispatch(type);
    for (const auto& each : below) {
        if (each->parent_ == &node)
            announce(*each, type);
    }
}

std::size_t Clip::childIndex(const Node& node) const {
    const auto found = std::ranges::find(children_, &node, &std::shared_ptr<Node>::get);
    if (found == children_.end())
        throwMissing("child", node.name);
    return static_cast<std::size_t>(found - children_.begin());
}

void Clip::setChildIndex(Node& node, std::size_t index) {
    const auto from = children_.begin() + static_cast<std::ptrdiff_t>(childIndex(node));
    auto moved = std::move(*from);
    children_.erase(from);
    // The index counts in the list without the node: moving A in A, B, C to 1 gives B, A, C, and
    // an index past the end puts it last.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(moved));
    node.layer_ = -1;
}

bool Clip::contains(const Node& node) const {
    return &node == this || (node.parent_ && contains(*node.parent_));
}

Node* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    // "screen_mc.loading_mc" takes the first child named screen_mc and looks for the rest inside
    // it. If that fails, no later child of the same name is tried.
    for (const auto& node : children_) {
        if (node->name != first)
            continue;
        if (dot == std::string_view::npos)
            return node.get();
        return node->kind() == Kind::Clip ? static_cast<Clip&>(*node).find(path.substr(dot + 1)) : nullptr;
    }
    return nullptr;
}

TextField& Clip::textField(std::string_view path) const {
    return child<TextField>(path);
}

void Clip::throwMissing(std::string_view what, std::string_view which) const {
    throw MissingPart("'" + path() + "' has no such " + std::string(what) + " as '" + std::string(which) +
                      "' on frame " + std::to_string(frame_));
}

const Node* Clip::mask() const {
    const auto found = std::ranges::find_if(children_, [](const auto& node) { return node->isMask; });
    return found == children_.end() ? nullptr : found->get();
}

// Hidden children still count here, unlike in covers. The mask adds no area of its own and only
// cuts the result.
Rect Clip::bounds(const Matrix& transform) const {
    Rect all;
    for (const auto& node : children_) {
        if (!node->isMask)
            all = all.united(node->bounds(transform * node->matrix()));
    }
    const Node* window = mask();
    return window ? all.intersected(window->bounds(transform * window->matrix())) : all;
}

bool Clip::covers(Point local) const {
    if (const Node* window = mask(); window && !coversInParent(*window, local))
        return false;
    return std::ranges::any_of(children_, [local](const auto& node) {
        return node->visible && !node->isMask && coversInParent(*node, local);
    });
}

Node* Clip::targetWithin(Point local) {
    if (const Node* window = mask(); window && !coversInParent(*window, local))
        return nullptr;
    // Goes from the last child to the first, so where two overlap the later one is the target.
    for (auto node = children_.rbegin(); node != children_.rend(); ++node) {
        if (Node* target = (*node)->targetAt(local))
            return target;
    }
    return nullptr;
}

} // namespace tw

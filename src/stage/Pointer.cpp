/*
 * Each raw event updates `position_`, carries the dragged node, finds the chain under the pointer,
 * sends Out and Over if the innermost node has changed, and bubbles the event itself. `pressed_`
 * keeps the chain from press to release, where it decides who hears the click. Chains hold `Ref`s,
 * which are checked before each dispatch because a node may be gone by then.
 */
#include "stage/Pointer.h"

#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace tw {

void Pointer::press(Point at) {
    position_ = at;
    down_ = true;
    // A finger lands on what it sees; only then does a node left under drag jump to it.
    pressed_ = chainUnderPointer();
    carry();
    hover(pressed_);
    bubble(events::Down, pressed_);
}

void Pointer::move(Point to) {
    position_ = to;
    carry();
    const Chain chain = chainUnderPointer();
    hover(chain);
    bubble(events::Move, chain);
}

void Pointer::release(Point at) {
    position_ = at;
    down_ = false;
    carry();
    Chain chain = chainUnderPointer();
    hover(chain);
    bubble(events::Up, chain);

    // A click needs the node under both press and release: pressing a button and releasing beside
    // it leaves only the ancestors common to both places.
    std::erase_if(chain, [this](const Ref<Node>& node) {
        return std::ranges::find(pressed_, node.get(), &Ref<Node>::get) == pressed_.end();
    });
    pressed_.clear();
    bubble(events::Click, chain);
}

void Pointer::abandon() {
    // With nothing pressed, `release` still sends Up, but its filter leaves no node to click.
    pressed_.clear();
    release(position_);
}

void Pointer::startDrag(Node& node, bool byOrigin) {
    dragged_ = node;
    // Measured in the parent's coordinates, as is the position that `carry` sets.
    dragOffset_ = byOrigin || !node.parent() ? Point{} : node.position() - node.parent()->pointer();
    carry();
}

void Pointer::carry() {
    if (dragged_ && dragged_->parent())
        dragged_->moveTo(dragged_->parent()->pointer() + dragOffset_);
}

Pointer::Chain Pointer::chainUnderPointer() const {
    Chain chain;
    for (Node* node = &stage_.targetAt(position_); node; node = node->parent())
        chain.emplace_back(node);
    return chain;
}

void Pointer::hover(const Chain& chain) {
    // `chain` has at least one node, because `Stage::targetAt` falls back to the top.
    if (!hovered_.empty() && hovered_.front().get() == chain.front().get())
        return;
    // `hovered_` is already the new chain when the first handler runs. Ancestors in both chains
    // are sent Out and then Over.
    bubble(events::Out, std::exchange(hovered_, chain));
    bubble(events::Over, chain);
}

void Pointer::bubble(EventType type, const Chain& chain) {
    Event event(type);
    event.position = position_;
    for (const auto& node : chain) {
        if (node && !event.propagationStopped)
            node->dispatch(event);
    }
}

} // namespace tw

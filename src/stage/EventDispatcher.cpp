/*
 * Keeps listeners sorted by priority and hands events to them through `Stage::guarded`. Clearing a
 * listener's owner is what marks it as removed, and a dispatch in progress looks at that mark
 * before each call. Dispatching works on a copy of the list, so handlers may subscribe,
 * unsubscribe or destroy the dispatcher meanwhile.
 */
#include "stage/EventDispatcher.h"

#include "stage/Stage.h"

#include <algorithm>

namespace tw {

struct EventDispatcher::Listener {
    std::string type;
    Ref<Actor> owner; // null once the listener is removed
    std::string identity;
    int priority;
    Handler handler;

    bool is(EventType wanted, const Actor* wantedOwner) const { return owner.get() == wantedOwner && type == wanted; }
};

Node& Event::node() const {
    // Valid only while a dispatch has set `currentTarget`; the cast throws `std::bad_cast` when
    // that dispatcher is not a `Node`.
    return dynamic_cast<Node&>(*currentTarget);
}

void EventDispatcher::add(EventType type, Actor& owner, std::string_view identity, int priority, Handler handler) {
    removeIf([](const Listener& listener) { return !listener.owner; });
    // A repeated subscription leaves the first as it was, even if the priority or handler differs.
    if (std::ranges::any_of(listeners_, [&](const auto& l) { return l->is(type, &owner) && l->identity == identity; }))
        return;
    // Inserting before the first lower priority keeps equals in order: into 5, 0, 0 a new 3 goes
    // second and a new 0 last.
    const auto firstLower = std::ranges::find_if(listeners_, [&](const auto& l) { return l->priority < priority; });
    listeners_.insert(firstLower, std::make_shared<Listener>(Listener{std::string(type), owner, std::string(identity),
                                                                      priority, std::move(handler)}));
    if (type == events::EnterFrame && !getsFrames_) {
        getsFrames_ = true;
        stage().frameListeners_.emplace_back(this);
    }
}

void EventDispatcher::off(EventType type, const Actor* owner, std::string_view name) {
    removeIf([&](const Listener& listener) { return listener.is(type, owner) && listener.identity == name; });
}

void EventDispatcher::off(EventType type, const Actor* owner) {
    removeIf([&](const Listener& listener) { return listener.is(type, owner); });
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& unwanted) {
    // Owners are cleared before anything is erased, because a running dispatch still holds these
    // listeners in its copy and must see that they are gone.
    for (const auto& listener : listeners_) {
        if (unwanted(*listener))
            listener->owner = {};
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
}

bool EventDispatcher::hasListener(EventType type) const {
    return std::ranges::any_of(listeners_, [type](const auto& l) { return l->owner && l->type == type; });
}

void EventDispatcher::dispatch(Event& event) {
    // An event passed on to further dispatchers keeps its first target.
    if (!event.target)
        event.target = this;
    if (!hasListener(event.type))
        return;
    // A handler may change the list, or destroy this dispatcher.
    const Ref<EventDispatcher> self(this);
    const auto subscribed = listeners_;
    for (const auto& listener : subscribed) {
        // `self` must be tested before any member is used, since the previous handler may have
        // destroyed this object.
        if (!self || event.immediatelyStopped)
            return;
        if (!listener->owner || listener->type != event.type)
            continue;
        event.currentTarget = this;
        stage().guarded([&] { listener->handler(event); });
    }
}

void EventDispatcher::dispatch(EventType type) {
    Event event(type);
    dispatch(event);
}

} // namespace tw

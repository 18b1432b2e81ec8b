#pragma once

#include "stage/Actor.h"
#include "stage/Event.h"

#include <string>
#include <type_traits>
#include <vector>

namespace tw {

/// An actor that others can listen to.
///
/// A listener is known by its owner and its method (or, for a lambda, a name that the owner chooses), so adding one
/// twice or removing an absent one does nothing. Higher priorities run first, equal ones in order of subscription.
/// One added during a dispatch misses that event, and one removed does not run. Handlers take `Event&` or nothing.
class EventDispatcher : public Actor {
public:
    using Actor::Actor;
    using Handler = std::function<void(Event&)>;

    /// `item.on(events::Down, this, &Step::itemfun1)`
    template <class Owner, class Method>
    std::enable_if_t<std::is_member_function_pointer_v<Method>> on(EventType type, Owner* owner, Method method,
                                                                   int priority = 0) {
        add(type, *owner, identityOf(method), priority, [owner, method](Event& event) {
            if constexpr (std::is_invocable_v<Method, Owner*, Event&>)
                (owner->*method)(event);
            else
                (owner->*method)();
        });
    }
    template <class Method>
    std::enable_if_t<std::is_member_function_pointer_v<Method>> off(EventType type, const Actor* owner, Method method) {
        off(type, owner, identityOf(method));
    }

    /// `button.on(events::Down, this, "close", [this] { close(); })`
    template <class Function>
    void on(EventType type, Actor* owner, std::string_view name, Function function, int priority = 0) {
        if constexpr (std::is_invocable_v<Function, Event&>)
            add(type, *owner, name, priority, std::move(function));
        else
            add(type, *owner, name, priority, [call = std::move(function)](Event&) mutable { call(); });
    }
    void off(EventType type, const Actor* owner, std::string_view name);
    /// Removes all of the owner's listeners of that type.
    void off(EventType type, const Actor* owner);

    bool hasListener(EventType type) const;

    /// Runs this dispatcher's listeners. An exception ends only its handler, and is reported as a fault.
    void dispatch(Event& event);
    void dispatch(EventType type);

private:
    struct Listener;

    template <class Method>
    static std::string_view identityOf(const Method& method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    void add(EventType type, Actor& owner, std::string_view identity, int priority, Handler handler);
    void removeIf(const std::function<bool(const Listener&)>& unwanted);

    std::vector<std::shared_ptr<Listener>> listeners_;
    bool getsFrames_ = false;
};

} // namespace tw

#pragma once

#include "stage/Tween.h"

#include <functional>
#include <memory>

namespace tw {

class Node;
class Stage;

using Callback = std::function<void()>;

/// Anything that lives by the stage's clock. Its delays, tweens and listeners end with it, so their callbacks may
/// capture `this` without further thought.
class Actor {
public:
    explicit Actor(Stage& stage) : stage_(stage) {}
    virtual ~Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    Stage& stage() const { return stage_; }

    /// Calls once after the delay; a delay of 0 waits for the next timer pass.
    TimerId after(double milliseconds, Callback callback);
    /// Calls at every period, `count` times or, with 0, until it is cancelled.
    TimerId every(double milliseconds, Callback callback, int count = 0);
    void cancel(TimerId timer);

    /// Moves `target`, taking over from any tween of the same properties. The tween stops where it is when this actor
    /// ends; a node that must arrive however long its mover lives moves itself, as `node.tween(node, ...)`.
    TweenId tween(Node& target, double seconds, const Tween& to, Callback onComplete = {});
    /// Leaves the node where it is; the completion never fires.
    void cancel(TweenId tween);

private:
    template <class T>
    friend class Ref;

    Stage& stage_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

/// A handle to an actor that does not keep it alive, and reads as null once it has gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* actor) : actor_(actor) {
        if (actor)
            life_ = static_cast<const Actor*>(actor)->life_;
    }
    Ref(T& actor) : Ref(&actor) {}

    T* get() const { return life_.expired() ? nullptr : actor_; }
    T* operator->() const { return &**this; }
    /// Throws `std::bad_weak_ptr` instead of following a stale handle.
    T& operator*() const {
        if (life_.expired())
            throw std::bad_weak_ptr();
        return *actor_;
    }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* actor_ = nullptr;
    std::weak_ptr<char> life_;
};

} // namespace tw

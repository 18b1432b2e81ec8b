/*
 * Runs handlers under one regime: `deliver` catches what they throw, then `tidy` starts new clips
 * and lets removed nodes go, so a handler may remove the very node it runs on. `runFrame` moves
 * the clock on and works through clips, frame listeners, tweens and timers in that order, while
 * input comes in between frames through the same `deliver`. Pointer state, tweens and timers live
 * in objects of their own, to which the stage forwards.
 */
#include "stage/Stage.h"

#include "stage/CachedTextMeasurer.h"
#include "stage/Pointer.h"
#include "stage/Timers.h"
#include "stage/Tweens.h"

#include <cstdio>
#include <utility>

namespace tw {
namespace {

/// Forgets the dead, and copies the rest because calling them adds to the list.
template <class T>
std::vector<Ref<T>> living(std::vector<Ref<T>>& actors) {
    std::erase_if(actors, [](const Ref<T>& actor) { return !actor; });
    return actors;
}

} // namespace

Stage::Stage(TextMeasurer& measurer, std::uint64_t seed)
    : random_(seed), measurer_(std::make_unique<CachedTextMeasurer>(measurer)),
      timers_(std::make_unique<Timers>(*this)), tweens_(std::make_unique<Tweens>(*this)),
      pointer_(std::make_unique<Pointer>(*this)), app_(std::make_unique<EventDispatcher>(*this)),
      top_(std::make_unique<Clip>(*this)) {
    top_->name = "stage";
}

Stage::~Stage() {
    // Before the members go, so that the destructors of nodes still find a whole stage.
    top_->releaseChildren();
    while (!removed_.empty())
        std::exchange(removed_, {});
}

void Stage::runFrame() {
    // Clips added since the last tidying start their scripts before the clock moves on.
    tidy();
    ++frameCount_;
    for (const auto& clip : living(films_)) {
        // Asked again for each clip, since the handler of an earlier one may have destroyed or
        // stopped it after the list was copied.
        if (clip && clip->playing())
            deliver([&] { clip->advance(); });
    }
    for (const auto& listener : living(frameListeners_)) {
        if (listener)
            deliver([&] { listener->dispatch(events::EnterFrame); });
    }
    tweens_->run();
    timers_->run();
    // Comes last, because clips, tweens and handlers may have moved the dragged node or its parent
    // during the frame.
    pointer_->carry();
}

void Stage::pointerDown(Point at) {
    deliver([&] { pointer_->press(at); });
}

void Stage::pointerMove(Point to) {
    deliver([&] { pointer_->move(to); });
}

void Stage::pointerUp(Point at) {
    deliver([&] { pointer_->release(at); });
}

bool Stage::keyDown(int keyCode) {
    return broadcast(events::KeyDown, keyCode);
}

void Stage::keyUp(int keyCode) {
    broadcast(events::KeyUp, keyCode);
}

void Stage::setFocus(bool focused) {
    // The finger is lifted before `Deactivate` goes out, so its listeners find the pointer up.
    if (!focused && pointerIsDown())
        deliver([this] { pointer_->abandon(); });
    broadcast(focused ? events::Activate : events::Deactivate);
}

void Stage::announceExit() {
    broadcast(events::Exiting);
}

bool Stage::broadcast(EventType type, int keyCode) {
    Event event(type);
    event.keyCode = keyCode;
    // Both dispatches share one event: a listener on `app()` can keep it from `top()`, and a
    // default prevented at either shows in the result.
    deliver([&] {
        app_->dispatch(event);
        if (!event.propagationStopped)
            top_->dispatch(event);
    });
    return event.defaultPrevented;
}

Point Stage::pointer() const {
    return pointer_->position();
}

bool Stage::pointerIsDown() const {
    return pointer_->isDown();
}

Node& Stage::targetAt(Point at) const {
    Node* target = top_->targetAt(at);
    return target ? *target : *top_;
}

bool Stage::showsHandCursor() const {
    // One button on the way up is enough, so whatever lies inside a button shows the hand too.
    for (const Node* node = &targetAt(pointer()); node; node = node->parent()) {
        if (node->buttonMode)
            return true;
    }
    return false;
}

void Stage::startDrag(Node& node, bool byOrigin) {
    pointer_->startDrag(node, byOrigin);
}

void Stage::stopDrag() {
    pointer_->stopDrag();
}

Node* Stage::dragged() const {
    return pointer_->dragged();
}

void Stage::cancelTweensOf(const Node& node) {
    tweens_->cancelAllOf(node);
}

bool Stage::isTweening(const Node& node) const {
    return tweens_->moves(node);
}

void Stage::reportFault(const std::string& message) const {
    if (onFault)
        onFault(message);
    else
        std::fprintf(stderr, "[Stage] %s\n", message.c_str());
}

void Stage::guarded(const Callback& handler) const {
    try {
        // Catches only what derives from `std::exception`.
        handler();
    } catch (const std::exception& error) {
        reportFault(error.what());
    }
}

void Stage::deliver(const Callback& handler) {
    guarded(handler);
    tidy();
}

void Stage::tidy() {
    // The flag is cleared before the scripts run, so a clip that a script creates can set it again
    // and get another round.
    while (std::exchange(hasNewClips_, false))
        top_->startScripts();
    // The list is swapped out before it is destroyed: nodes that destructors add land in the fresh
    // one, and the loop goes on until none come.
    while (!removed_.empty())
        std::exchange(removed_, {});
}

} // namespace tw

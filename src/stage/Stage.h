#pragma once

#include "stage/Clip.h"
#include "stage/Random.h"

namespace tw {

class Pointer;
class TextMeasurer;
class Timers;
class Tweens;

inline constexpr int framesPerSecond = 30;

/// The world in which everything on screen lives: the display tree, the clock, the pointer and the dice.
/// It knows no real time. Whoever owns it calls `runFrame` and hands in input between frames.
class Stage {
public:
    explicit Stage(TextMeasurer& measurer, std::uint64_t seed = 1);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The top of the display tree, which hears every pointer event that nobody stops.
    Clip& top() const { return *top_; }
    /// Hears keys and the life cycle before `top()` does.
    EventDispatcher& app() const { return *app_; }
    Random& random() { return random_; }
    TextMeasurer& textMeasurer() const { return *measurer_; }

    /// One display frame: playing clips advance, `EnterFrame` goes out, tweens move, timers fire.
    void runFrame();
    long frameCount() const { return frameCount_; }
    /// Milliseconds since the stage was made.
    double now() const { return static_cast<double>(frameCount_) * 1000 / framesPerSecond; }
    /// Whether `now()` is that time or later, forgiving rounding errors.
    bool hasReached(double time) const { return now() + 1e-6 >= time; }

    void pointerDown(Point at);
    void pointerMove(Point to);
    void pointerUp(Point at);
    /// Answers whether a listener prevented the key's default action.
    bool keyDown(int keyCode);
    void keyUp(int keyCode);
    /// Sends `Activate` or `Deactivate`. Losing the focus lifts a finger that is down.
    void setFocus(bool focused);
    /// Sends `Exiting`.
    void announceExit();

    /// Where the pointer was last seen.
    Point pointer() const;
    bool pointerIsDown() const;
    /// The node that a pointer event there would go to first; `top()` when nothing takes it.
    Node& targetAt(Point at) const;
    bool showsHandCursor() const;
    /// Whether the window should show the system's pointer.
    bool cursorVisible = true;

    /// Holds the node's origin under the pointer, or keeps its present offset, until `stopDrag` or the next drag.
    /// A release does not end it.
    void startDrag(Node& node, bool byOrigin = true);
    void stopDrag();
    Node* dragged() const;

    void cancelTweensOf(const Node& node);
    bool isTweening(const Node& node) const;

    /// Hears of each exception that ended a handler and of each missing asset.
    std::function<void(const std::string&)> onFault;
    void reportFault(const std::string& message) const;
    /// Runs a handler; an exception ends it and is reported.
    void guarded(const Callback& handler) const;
    /// Runs a handler that comes from outside the stage, such as a network reply, and tidies up after it: new clips
    /// start and removed nodes are let go. Never for use inside another handler.
    void deliver(const Callback& handler);

private:
    friend class Actor;
    friend class Clip;
    friend class EventDispatcher;

    void tidy();
    bool broadcast(EventType type, int keyCode = 0);

    long frameCount_ = 0;
    Random random_;
    std::unique_ptr<TextMeasurer> measurer_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Pointer> pointer_;
    /// The clips that have more than one frame.
    std::vector<Ref<Clip>> films_;
    std::vector<Ref<EventDispatcher>> frameListeners_;
    bool hasNewClips_ = false;
    /// Keeps removed nodes alive until no handler can be using them.
    std::vector<std::shared_ptr<Node>> removed_;
    std::unique_ptr<EventDispatcher> app_;
    std::unique_ptr<Clip> top_;
};

} // namespace tw

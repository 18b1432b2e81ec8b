#pragma once

#include "stage/Geometry.h"

#include <string_view>

namespace tw {

class EventDispatcher;
class Node;

/// Events are told apart by their text, so that each module can declare its own.
using EventType = std::string_view;

namespace events {
// Pointer events go to the topmost shape under the pointer and bubble up to the top of the tree.
inline constexpr EventType Down = "down";
inline constexpr EventType Up = "up";
inline constexpr EventType Move = "move";
/// Follows `Up` on the nodes that held both the press and the release.
inline constexpr EventType Click = "click";
inline constexpr EventType Over = "over";
inline constexpr EventType Out = "out";
/// Once a display frame, to every dispatcher that listens, on the tree or off it.
inline constexpr EventType EnterFrame = "enterFrame";
/// To a node and all below it; the second comes while they are still on the tree.
inline constexpr EventType AddedToStage = "addedToStage";
inline constexpr EventType RemovedFromStage = "removedFromStage";
/// To `Stage::app()` first, then to `Stage::top()`.
inline constexpr EventType KeyDown = "keyDown";
inline constexpr EventType KeyUp = "keyUp";
/// The life cycle, to `Stage::app()` first, then to `Stage::top()`.
inline constexpr EventType Activate = "activate";
inline constexpr EventType Deactivate = "deactivate";
inline constexpr EventType Exiting = "exiting";
} // namespace events

/// Key codes follow the virtual-key numbering: a letter or digit is its upper-case ASCII code.
namespace keys {
inline constexpr int Menu = 0x5D;
inline constexpr int Back = 0xA6;
inline constexpr int Search = 0xAA;
} // namespace keys

/// One thing that happened, on its way through the listeners. An event that carries more derives from it.
struct Event {
    explicit Event(EventType eventType) : type(eventType) {}

    EventType type;
    /// Where it happened, and whose listener is running.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    /// Of a pointer event, on the stage.
    Point position;
    int keyCode = 0;

    bool propagationStopped = false;
    bool immediatelyStopped = false;
    bool defaultPrevented = false;

    /// The node whose listener is running.
    Node& node() const;
    /// Keeps the event from further dispatchers; this one's other listeners still run.
    void stopPropagation() { propagationStopped = true; }
    void stopImmediatePropagation() { propagationStopped = immediatelyStopped = true; }
    void preventDefault() { defaultPrevented = true; }
};

} // namespace tw

#pragma once

#include "platform/Process.h"
#include "platform/desktop/PointerFilter.h"

struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace tw {

struct DeviceInfo;
class Window;

/// Carries the window's pointer, key, focus and close events to the stage, and its new size to the device's figures.
class WindowEvents {
public:
    WindowEvents(Window& window, Stage& stage, Process& process, DeviceInfo& device)
        : window_(window), stage_(stage), process_(process), device_(device), pointer_(stage) {}

    /// Delivers all that has happened since the last frame.
    void deliver();

private:
    void onPointer(const SDL_Event& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onWindow(const SDL_WindowEvent& event);
    void setFocus(bool focused);

    Window& window_;
    Stage& stage_;
    Process& process_;
    DeviceInfo& device_;
    PointerFilter pointer_;
    bool focused_ = true;
};

} // namespace tw

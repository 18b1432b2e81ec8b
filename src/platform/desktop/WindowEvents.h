#pragma once

#include "platform/Process.h"
#include "platform/desktop/PointerFilter.h"

struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace tw {

class Window;

/// Carries the window's pointer, key, focus and close events to the stage.
class WindowEvents {
public:
    WindowEvents(Window& window, Stage& stage, Process& process)
        : window_(window), stage_(stage), process_(process), pointer_(stage) {}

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
    PointerFilter pointer_;
    bool focused_ = true;
};

} // namespace tw

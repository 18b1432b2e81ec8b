/*
 * Drains SDL's event queue once a frame and turns each event into a call on the stage, the window
 * or the process. Pointer events are first brought to stage coordinates and pass through
 * `pointer_`, which is told when the frame's events are over. Keys and focus go to the stage
 * directly, while a new size refreshes the device's figures and forces a full redraw.
 */
#include "platform/desktop/WindowEvents.h"

#include "platform/desktop/KeyCodes.h"
#include "platform/desktop/Window.h"
#include "stage/Stage.h"

#include <SDL.h>

#include <utility>

namespace tw {
namespace {

// SDL gives a finger's place as a fraction of the window, not in its coordinates, so
// `Window::toStage` isn't needed: 0.5, 0.5 is the middle of the stage at any window size.
Point positionOf(const SDL_TouchFingerEvent& finger) {
    return {finger.x * stageRect.width(), finger.y * stageRect.height()};
}

/// A touch pad also reports fingers, which already move the mouse.
bool isOnScreen(const SDL_TouchFingerEvent& finger) {
    return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

} // namespace

void WindowEvents::deliver() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT: process_.exit(); break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        default: onPointer(event); break;
        }
    }
    // Runs once per call, after the queue is empty, even when no event came.
    pointer_.endFrame();
}

void WindowEvents::onPointer(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (event.type == SDL_MOUSEMOTION)
        pointer_.move(PointerFilter::mouse, window_.toStage(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEBUTTONDOWN && button.button == SDL_BUTTON_LEFT)
        pointer_.press(PointerFilter::mouse, window_.toStage(button.x, button.y));
    else if (event.type == SDL_MOUSEBUTTONUP && button.button == SDL_BUTTON_LEFT)
        pointer_.release(PointerFilter::mouse, window_.toStage(button.x, button.y));
    else if (event.type == SDL_FINGERDOWN && isOnScreen(finger))
        pointer_.press(finger.fingerId, positionOf(finger));
    else if (event.type == SDL_FINGERMOTION)
        pointer_.move(finger.fingerId, positionOf(finger));
    else if (event.type == SDL_FINGERUP)
        pointer_.release(finger.fingerId, positionOf(finger));
}

void WindowEvents::onKey(const SDL_KeyboardEvent& event) {
    const int code = keyCodeOf(event.keysym.sym);
    // A held key reaches the stage as one press: SDL's repeats are dropped, as are keys without a
    // code.
    if (code == 0 || event.repeat != 0)
        return;
    if (event.type == SDL_KEYUP) {
        stage_.keyUp(code);
        return;
    }
    // The stage sees Back first, and the game exits only if nothing there prevented it.
    const bool prevented = stage_.keyDown(code);
    if (code == keys::Back && !prevented)
        process_.exit();
}

void WindowEvents::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocus(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL sends SIZE_CHANGED for every change of size and ahead of any RESIZED, so the figures
        // are refreshed here alone.
        window_.describeScreen(device_);
        window_.invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_RESIZED: window_.invalidate(); break;
    default: break;
    }
}

void WindowEvents::setFocus(bool focused) {
    // Tells the stage of changes only. As `focused_` starts true, a first FOCUS_GAINED passes
    // unreported.
    if (std::exchange(focused_, focused) != focused)
        stage_.setFocus(focused);
}

} // namespace tw

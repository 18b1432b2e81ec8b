/*
 * Starts and stops an SDL subsystem by SDL's own reference count.
 */
#include "platform/desktop/SdlSubsystem.h"

#include <SDL.h>

namespace tw {

SdlSubsystem::SdlSubsystem(std::uint32_t flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    if (running_)
        SDL_QuitSubSystem(flag_);
    // Zero asks about every subsystem, so SDL_Quit waits for the last.
    if (SDL_WasInit(0) == 0)
        SDL_Quit();
}

} // namespace tw

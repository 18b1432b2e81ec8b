#include "platform/desktop/KeyCodes.h"

#include "stage/Event.h"

#include <SDL_keycode.h>

namespace tw {
namespace {

/// Keys that follow each other both in SDL's numbering and in the virtual-key numbering.
struct KeyRun {
    SDL_Keycode first;
    int code;
    int count = 1;
};

// Keys that work the desktop (Alt, the system key, volume) are left out: they are not meant for the game.
constexpr KeyRun keyRuns[] = {
    {SDLK_ESCAPE, keys::Back},
    {SDLK_AC_BACK, keys::Back},
    {SDLK_MENU, keys::Menu},
    {SDLK_APPLICATION, keys::Menu},
    {SDLK_AC_SEARCH, keys::Search},
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_KP_0, 0x60},
    {SDLK_KP_1, 0x61, 9},
    {SDLK_KP_MULTIPLY, 0x6A},
    {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_MINUS, 0x6D},
    {SDLK_KP_PERIOD, 0x6E},
    {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_F1, 0x70, 12},
    {SDLK_BACKSPACE, 0x08},
    {SDLK_TAB, 0x09},
    {SDLK_RETURN, 0x0D},
    {SDLK_KP_ENTER, 0x0D},
    {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21},
    {SDLK_PAGEDOWN, 0x22},
    {SDLK_END, 0x23},
    {SDLK_HOME, 0x24},
    {SDLK_LEFT, 0x25},
    {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},
    {SDLK_DOWN, 0x28},
    {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},
    {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},
    {SDLK_COMMA, 0xBC, 4},
    {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB, 3},
    {SDLK_QUOTE, 0xDE},
};

} // namespace

int keyCodeOf(std::int32_t sdlKey) {
    for (const KeyRun& run : keyRuns) {
        if (sdlKey >= run.first && sdlKey < run.first + run.count)
            return run.code + (sdlKey - run.first);
    }
    return 0;
}

} // namespace tw

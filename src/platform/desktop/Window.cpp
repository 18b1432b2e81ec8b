#include "platform/desktop/Window.h"

#include "platform/ImageCodec.h"
#include "platform/desktop/Owned.h"
#include "stage/Stage.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace tw {
namespace {

constexpr int bytesPerPixel = 4;
constexpr int smallestShare = 4;

/// SDL falls back on drivers that show nothing; they count as a display only when asked for by name.
bool hasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

/// The stage's own size, or as much of it as leaves room for the window's frame on a small screen.
PixelBox firstWindowSize() {
    constexpr double mostOfScreen = 0.95;
    SDL_Rect room{0, 0, 2 * stageWidth, 2 * stageHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    if (room.w >= stageWidth && room.h >= stageHeight)
        return PixelBox::nearest(stageRect);
    const double scale = mostOfScreen * std::min(room.w / stageRect.width(), room.h / stageRect.height());
    return PixelBox::nearest(Matrix{.a = scale, .d = scale}.apply(stageRect));
}

Owned<SDL_Surface, SDL_FreeSurface> sdlSurfaceOver(void* pixels, int width, int height, Uint32 format) {
    return Owned<SDL_Surface, SDL_FreeSurface>(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 8 * bytesPerPixel, width * bytesPerPixel, format));
}

} // namespace

Window::Hints::Hints() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Tiny Whisk");
    // Fingers are handled as fingers: the mouse events that SDL makes of them add a move to every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

Window::Window(bool windowed) : video_(SDL_INIT_VIDEO), owesFullScreen_(!windowed) {
    if (!video_.isRunning() || !hasRealDisplay())
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop session");
    // By default SDL sends the pixels through OpenGL, at three times the memory and many times the work. Only X11 can
    // do without.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    PixelBox size = firstWindowSize();
    if (SDL_Rect screen{}; !windowed && SDL_GetDisplayBounds(0, &screen) == 0)
        size = {0, 0, screen.w, screen.h};
    SDL_Window* const window =
        SDL_CreateWindow("Tiny Whisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width(), size.height(),
                         SDL_WINDOW_ALLOW_HIGHDPI | (windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS));
    window_.reset(window, SDL_DestroyWindow);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    if (windowed)
        SDL_SetWindowMinimumSize(window, stageWidth / smallestShare, stageHeight / smallestShare);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor);
    SDL_StopTextInput(); // Nothing is typed, and an input method would swallow keys.
}

void Window::setIcon(const RawImage& icon) {
    std::vector<std::uint32_t> pixels = icon.pixels;
    SDL_SetWindowIcon(window_.get(),
                      sdlSurfaceOver(pixels.data(), icon.width, icon.height, SDL_PIXELFORMAT_ARGB8888).get());
}

void Window::describeScreen(DeviceInfo& device) const {
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (SDL_Rect screen{}; SDL_GetDisplayBounds(display, &screen) == 0) {
        device.screenWidth = screen.w;
        device.screenHeight = screen.h;
    }
    // The consent popups undo the stage's stretch by these figures, and in a window it is stretched to that.
    if (!owesFullScreen_)
        SDL_GetWindowSize(window_.get(), &device.screenWidth, &device.screenHeight);
}

Point Window::toStage(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {x * stageRect.width() / std::max(1, width), y * stageRect.height() / std::max(1, height)};
}

bool Window::present(const Stage& stage) {
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0)
        return false;
    showCursor(stage);
    SDL_Surface* const screen = SDL_GetWindowSurface(window_.get());
    if (screen == nullptr)
        return false;
    const bool direct = screen->format->format == SDL_PIXELFORMAT_XRGB8888;
    if (!direct && (!backBuffer_ || boxOf(backBuffer_) != PixelBox{0, 0, screen->w, screen->h}))
        backBuffer_ = makeSurface(screen->w, screen->h, Channels::Colour);

    std::vector<SDL_Rect> drawn;
    if (direct && !wraps(windowPixels_, screen->pixels, screen->w, screen->h, screen->pitch))
        windowPixels_ = wrapPixels(screen->pixels, screen->w, screen->h, screen->pitch);
    const Surface& target = direct ? windowPixels_ : backBuffer_;
    for (const PixelBox& box : painter_.paint(stage, target))
        drawn.push_back({box.left, box.top, box.width(), box.height()});
    if (drawn.empty())
        return false;
    if (!direct) {
        const auto source = sdlSurfaceOver(pixelsOf(target).data(), screen->w, screen->h, SDL_PIXELFORMAT_XRGB8888);
        for (SDL_Rect box : drawn)
            SDL_BlitSurface(source.get(), &box, screen, &box);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), drawn.data(), static_cast<int>(drawn.size()));
    if (std::exchange(owesFullScreen_, false))
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
}

void Window::showCursor(const Stage& stage) {
    SDL_ShowCursor(stage.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    SDL_Cursor* const cursor = hand_ && stage.showsHandCursor() ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor())
        SDL_SetCursor(cursor);
}

} // namespace tw

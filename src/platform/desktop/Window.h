#pragma once

#include "platform/DeviceInfo.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/SdlSubsystem.h"

struct SDL_Cursor;
struct SDL_Window;

namespace tw {

struct RawImage;

/// The game's window: full screen or resizable, with the stage stretched over it.
class Window {
public:
    /// Throws, with a message for the user, when there is no display.
    explicit Window(bool windowed);

    void setIcon(const RawImage& icon);
    /// Fills in the figures of the screen that the window is on. Call it before the first `present`, and again whenever
    /// the window changes its size.
    void describeScreen(DeviceInfo& device) const;
    /// From the window's coordinates to the stage's.
    Point toStage(int x, int y) const;

    /// Shows what has changed on the stage, and the cursor that it asks for.
    /// Returns whether anything has changed.
    bool present(const Stage& stage);
    /// Makes the next `present` draw everything.
    void invalidate() { painter_.invalidate(); }

private:
    void showCursor(const Stage& stage);

    /// Sets SDL's hints, which it reads when its video starts.
    struct Hints {
        Hints();
    };

    Hints hints_;
    SdlSubsystem video_;
    /// The switch to full screen can take a tenth of a second, so the first picture goes out before it, in a bare
    /// window of the screen's size.
    bool owesFullScreen_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Cursor> hand_;
    Painter painter_{Decoding::behindTheFrames};
    /// What the painter draws on when the window's own pixels are in another format.
    Surface backBuffer_;
    /// The window's own pixels as the painter draws on them, kept while SDL keeps them where they are.
    Surface windowPixels_;
};

} // namespace tw

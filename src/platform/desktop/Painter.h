#pragma once

#include "platform/desktop/Compositor.h"
#include "platform/desktop/PangoText.h"
#include "platform/desktop/SpriteMaker.h"

namespace tw {

class Stage;

/// Draws a stage, stretched over a surface. It compares each frame with the last, and draws only where they differ.
class Painter {
public:
    explicit Painter(Decoding decoding) : sprites_(decoding) {}

    /// Brings the target up to date, and returns the boxes that it drew: none when nothing has changed.
    std::vector<PixelBox> paint(const Stage& stage, const Surface& target);
    /// Makes the next `paint` draw everything, for a target that has lost its pixels.
    void invalidate() { valid_ = false; }

private:
    PangoText text_;
    SpriteMaker sprites_;
    Compositor compositor_;
    DrawList shown_;
    /// The list before last, emptied, whose room the next frame's walk fills: a frame at rest allocates no list.
    DrawList spare_;
    PixelBox display_;
    bool valid_ = false;
};

} // namespace tw

#pragma once

#include "platform/desktop/Painter.h"

namespace tw {

/// A display in memory, for tools and tests. It is drawn as the window is, but by default each frame exactly, waiting
/// for every picture that it shows to be decoded at its size.
class Offscreen {
public:
    explicit Offscreen(int width = stageWidth, int height = stageHeight, Decoding decoding = Decoding::beforeTheFrame)
        : surface_(makeSurface(width, height, Channels::Colour)), painter_(decoding) {}

    /// Brings the picture up to date, and returns the boxes that were drawn.
    std::vector<PixelBox> paint(const Stage& stage) { return painter_.paint(stage, surface_); }
    /// Paints, and writes the picture to a PNG file; false if that cannot be written.
    bool savePng(const Stage& stage, const std::string& file);

    /// As 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;
    const Surface& surface() const { return surface_; }

private:
    Surface surface_;
    Painter painter_;
};

} // namespace tw

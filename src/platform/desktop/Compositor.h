#pragma once

#include "platform/desktop/DrawItem.h"

#include <map>
#include <optional>

namespace tw {

/// Draws a list of items, whose pictures and texts have their sprites, with Cairo.
class Compositor {
public:
    /// Draws these boxes of the target afresh.
    void draw(DrawList& list, const Surface& target, const std::vector<PixelBox>& boxes);

private:
    /// The holes of an erase mask as display pixels, cut one by one as they come. They are kept only over the rows
    /// that their item has taken, since nothing outside it shows them.
    struct Holes {
        Surface surface;
        PixelBox box;
        std::size_t cut = 0;
    };

    void drawBand(DrawList& list, const Surface& target, const PixelBox& area);
    void drawAll(cairo_t* pen, std::span<DrawItem> items, const PixelBox& area);
    void drawItem(cairo_t* pen, DrawItem& item, const PixelBox& area);
    /// Draws a passing pose straight into the frame within its first frame, unfaded, and a sprite with alpha or a
    /// faded one over the frame with our own blending, where the pen draws there plainly; everything else with Cairo.
    void drawSprite(cairo_t* pen, DrawItem& item);
    /// The frame's pixels that the pen would draw on, if it draws plainly over the frame, within a box.
    std::optional<PixelBox> straightArea(cairo_t* pen) const;
    void drawGlowing(cairo_t* pen, DrawItem& item, const PixelBox& area);
    std::shared_ptr<Halo> haloOf(DrawItem& item, const Glow& glow, int reach);
    void drawLayer(cairo_t* pen, DrawItem& item, const PixelBox& area);
    const Holes& holesOf(const DrawItem::Erased& erased, const PixelBox& itemBox);

    PixelBox display_;
    /// The target while it is drawn, and the count of frames drawn.
    const Surface* frame_ = nullptr;
    long frames_ = 0;
    std::map<std::weak_ptr<const EraseMask>, Holes, std::owner_less<>> holes_;
};

} // namespace tw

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
    /// Forgets what the target held, for one that has lost its pixels.
    void forgetTarget() { bare_ = {}; }

private:
    /// The holes of an erase mask as display pixels, cut one by one as they come. They are kept only where they can
    /// touch the rows that the items it erases have taken (one mask may serve several), since nothing else shows
    /// them, and elsewhere erasing leaves the layer as it is.
    struct Holes {
        Surface surface;
        PixelBox box;
        std::size_t cut = 0;
        /// The rows of the display that its items have taken, and those that the holes cut so far were cut on.
        PixelBox rows;
        PixelBox cutOver;
        /// The pixels that the first `reached` holes can touch.
        PixelBox touched;
        std::size_t reached = 0;
    };

    /// Where the frame shows the backdrop bare, the opaque picture that covers the bands drawn over it: there it need
    /// not be copied again. Kept for one frame and one backdrop in place, in cells of a row and `bareColumns` columns.
    struct Bare {
        const cairo_surface_t* frame = nullptr;
        PixelBox display;
        std::weak_ptr<cairo_surface_t> backdrop;
        PixelBox at;
        int wordsPerRow = 0;
        /// Row by row, a bit for each cell: whether the frame holds the backdrop's own pixels all over it.
        std::vector<std::uint64_t> cells;
    };

    void drawBand(DrawList& list, const Surface& target, const PixelBox& area);
    /// Copies the backdrop into the area where the frame does not show it bare.
    void uncover(const DrawItem& backdrop, const PixelBox& area);
    /// Marks the cells of an area that the frame now shows bare: all but those drawn over, if that is known.
    void markBare(const PixelBox& area, bool known);
    /// `ontoClear`: nothing is drawn yet where the pen draws within the area, as in a layer just made.
    void drawAll(cairo_t* pen, std::span<DrawItem> items, const PixelBox& area, bool ontoClear = false);
    void drawItem(cairo_t* pen, DrawItem& item, const PixelBox& area, bool ontoClear = false);
    /// Where the pen draws plainly: the surface, the pixels of it that it would draw on, and where on it the pen's
    /// origin lies.
    struct Straight {
        Surface target;
        PixelBox area;
        int x = 0;
        int y = 0;
    };

    /// Draws a passing pose straight into the frame within its first frame, unfaded, a sprite with alpha over the
    /// frame or a layer and a faded one over the frame with our own blending, where the pen draws there plainly;
    /// everything else with Cairo.
    void drawSprite(cairo_t* pen, DrawItem& item);
    /// Where the pen would draw an item, if it draws it plainly over the frame or a layer of colour and alpha.
    std::optional<Straight> straightArea(cairo_t* pen) const;
    void drawGlowing(cairo_t* pen, DrawItem& item, const PixelBox& area);
    std::shared_ptr<Halo> haloOf(DrawItem& item, const Glow& glow, int reach);
    void drawLayer(cairo_t* pen, DrawItem& item, const PixelBox& area, bool ontoClear);
    /// The holes that a layer's pixels lose before it is painted, and the box of the item that they are cut for.
    struct Erasing {
        const DrawItem::Erased* mask = nullptr;
        const PixelBox* box = nullptr;
    };
    /// A layer painted unfaded over nothing would be its own pixels: onto clear, it is drawn in place, without one.
    void drawLayer(cairo_t* pen, DrawItem& item, const PixelBox& area, Erasing erasing, double alpha, bool ontoClear);
    const Holes& holesOf(const DrawItem::Erased& erased, const PixelBox& itemBox);

    PixelBox display_;
    /// The target while it is drawn, and the count of frames drawn.
    const Surface* frame_ = nullptr;
    long frames_ = 0;
    std::map<std::weak_ptr<const EraseMask>, Holes, std::owner_less<>> holes_;
    Bare bare_;
    /// What the sprites drawn plainly onto the frame in a band wrote there, and whether the last item drawn was one.
    std::vector<PixelBox> drawn_;
    bool wrote_ = false;
};

} // namespace tw

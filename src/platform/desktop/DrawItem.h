#pragma once

#include "platform/desktop/Surface.h"
#include "platform/desktop/TextLayout.h"
#include "stage/Image.h"
#include "stage/Shape.h"

#include <variant>

namespace tw {

/// An item's finished pixels, kept from frame to frame so that drawing it again, even elsewhere, is a plain copy.
struct Sprite {
    /// A turned pose that nothing keeps beyond its frame, resampled straight into the frame where it is drawn, which
    /// spares a pass over its pixels. Drawn again in a later frame, it is made into `surface`.
    struct Passing {
        Surface source;
        /// From the source's pixels to the sprite's.
        Matrix placement;
        /// The frame in which it was first drawn, by the compositor's count; 0 before then.
        long drawnIn = 0;
    };

    Surface surface;
    /// The item's pixels that it holds, from the item's origin.
    PixelBox box;
    /// Drawn from another size of its picture, while its own is decoded: good for one frame only.
    bool standIn = false;
    /// Set in place of `surface`; shared, so that a sprite moved away leaves none behind.
    std::shared_ptr<Passing> passing = {};

    bool holdsPixels() const { return surface || passing; }
};

struct Halo;

/// One thing to draw, as it stood on the stage in one frame: a picture, text or figure, or an effect on other items.
struct DrawItem {
    using Bitmap = std::shared_ptr<const Image>;
    using Text = std::shared_ptr<const TextLayout>;
    /// The children blend with each other first, and then with what lies behind.
    struct Blended {
        bool operator==(const Blended&) const = default;
    };
    /// The first child is not drawn; the others show only where it would be.
    struct Masked {
        bool operator==(const Masked&) const = default;
    };
    struct Erased {
        std::shared_ptr<const EraseMask> mask;
        std::size_t holes = 0;
        bool operator==(const Erased&) const = default;
    };
    /// The children show only over what lies behind them in the same layer.
    struct Atop {
        bool operator==(const Atop&) const = default;
    };
    struct Glowing {
        Glow glow;
        int reach = 0;
        bool operator==(const Glowing&) const = default;
    };

    /// With the kind of content, tells the same item in two frames. Never followed: the node may be gone.
    const void* node = nullptr;
    std::variant<Bitmap, Text, Figure, Blended, Masked, Erased, Glowing, Atop> content;
    /// To display pixels. Pictures and texts have their origin on a whole pixel; a glow has its node's.
    Matrix matrix = {};
    /// A colour multiplier; its alpha is always 1.
    Colour tint = {};
    double alpha = 1;
    /// The pixels that it can touch, also off the display.
    PixelBox box = {};
    /// From back to front.
    std::vector<DrawItem> children = {};
    Sprite sprite = {};
    /// A glow's, once drawn.
    std::shared_ptr<Halo> halo = {};

    template <class Content>
    const Content* as() const {
        return std::get_if<Content>(&content);
    }
    int originX() const { return PixelBox::whole(matrix.tx); }
    int originY() const { return PixelBox::whole(matrix.ty); }
};

using DrawList = std::vector<DrawItem>;

/// Whether a transform stretches exactly as the display does, so that a picture needs no resampling.
inline bool isPlain(const Matrix& matrix, const Matrix& display) {
    constexpr double tolerance = 1e-6;
    return std::abs(matrix.a - display.a) + std::abs(matrix.b) + std::abs(matrix.c) + std::abs(matrix.d - display.d) <
           tolerance;
}

} // namespace tw

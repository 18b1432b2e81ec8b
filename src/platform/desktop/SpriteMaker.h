#pragma once

#include "platform/desktop/BitmapCache.h"
#include "platform/desktop/DrawItem.h"
#include "platform/desktop/PoseCache.h"

namespace tw {

/// How a frame meets a picture at a size that has not been decoded yet.
enum class Decoding {
    /// The frame waits for it, so that every frame is drawn exactly and a shot comes out the same in every run.
    beforeTheFrame,
    /// The frame draws it from a size at hand, and again once its own has been decoded behind the frames: the window's.
    behindTheFrames,
};

/// Turns pictures and texts into sprites: scaled, turned and tinted once, for as long as they only move.
class SpriteMaker {
public:
    explicit SpriteMaker(Decoding decoding) : decoding_(decoding) {}

    /// Gives a sprite to each picture and text that lacks a good one, and has the pictures in the wings decoded.
    /// Returns the files that turned out unreadable.
    std::vector<std::string> equip(DrawList& list, const DrawList& inTheWings, const PixelBox& display);

    /// Whether pictures decoded behind the frames have come since the last call, so that the sprites drawn from a
    /// stand-in are worth drawing again.
    bool picturesCame() { return bitmaps_.takeDecoded(); }

private:
    /// A picture's bitmap for an item: of the size that it needs, or the stand-in drawn from meanwhile.
    struct Source {
        const Image* image = nullptr;
        BitmapCache::Key key{};
        Surface bitmap{};
        bool standsIn = false;
    };

    Source sourceOf(const DrawItem& item, const PixelBox& display) const;
    /// Whether the decoded bitmap itself is the item's sprite.
    static bool isShownAsDecoded(const DrawItem& item, const Source& source, const PixelBox& display);
    /// The sprites of the frame's large upright stretches that no pose kept, made side by side. A picture that waited
    /// in the wings and that only its stretches need goes as soon as they are made, if the cache would let it go at
    /// its next trim anyway.
    std::map<PoseCache::Key, Sprite> makeLargeStretches(const std::vector<DrawItem*>& bare,
                                                        const std::set<BitmapCache::Key>& wings,
                                                        const PixelBox& display);
    Sprite spriteOf(const DrawItem& item, const PixelBox& display, const std::map<PoseCache::Key, Sprite>& madeBeside);
    /// The size to draw from meanwhile, if any.
    const BitmapCache::Key* standInFor(const BitmapCache::Key& key) const;

    Decoding decoding_;

    BitmapCache bitmaps_;
    PoseCache poses_;
    /// The pictures that waited in the wings in the frame before.
    std::set<BitmapCache::Key> wings_;
    /// The pictures let go in this frame once their stretches were made, whose items take those sprites.
    std::set<BitmapCache::Key> stretchedAway_;
};

} // namespace tw

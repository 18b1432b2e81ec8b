#pragma once

#include "platform/desktop/BitmapCache.h"
#include "platform/desktop/DrawItem.h"
#include "platform/desktop/PoseCache.h"

#include <atomic>
#include <optional>
#include <thread>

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
    SpriteMaker(const SpriteMaker&) = delete;
    SpriteMaker& operator=(const SpriteMaker&) = delete;

    /// Gives a sprite to each picture and text that lacks a good one, and has the pictures in the wings and those that
    /// show soon decoded, and the large stretches of the latter made beside the frames once their pose holds.
    /// Returns the files that turned out unreadable.
    std::vector<std::string> equip(DrawList& list, const DrawList& inTheWings, const DrawList& showingSoon,
                                   const PixelBox& display);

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
    /// The sprites of the frame's large upright stretches that no pose kept, made side by side.
    std::map<PoseCache::Key, Sprite> makeLargeStretches(const std::vector<DrawItem*>& bare,
                                                        const PixelBox& display) const;
    /// The pose of an item's large upright stretch that is worth making apart from the other sprites, if it has one.
    std::optional<PoseCache::Key> largeStretchOf(const DrawItem& item, const Source& source,
                                                 const PixelBox& display) const;
    /// Starts making the stretches of what shows soon whose pose held since the last frame, unless some are being made.
    void makeAhead(const DrawList& showingSoon, const PixelBox& display);
    /// Takes in the stretches made ahead, waiting for them if `wait`.
    void takeMadeAhead(bool wait);
    Sprite spriteOf(const DrawItem& item, const PixelBox& display, const std::map<PoseCache::Key, Sprite>& madeBeside);
    /// The size to draw from meanwhile, if any.
    const BitmapCache::Key* standInFor(const BitmapCache::Key& key) const;

    Decoding decoding_;

    BitmapCache bitmaps_;
    PoseCache poses_;

    /// A stretch that a picture which shows soon will need, made beside the frames.
    struct Ahead {
        /// The picture's item as it will show.
        DrawItem item;
        Source source;
        PoseCache::Key pose;
        Sprite sprite{};
    };
    /// The stretches being made on `aheadMaker_`, which sets `aheadDone_` when they are.
    std::vector<Ahead> makingAhead_;
    std::atomic<bool> aheadDone_ = false;
    /// Those made, for as long as what shows soon holds their poses.
    std::map<PoseCache::Key, Sprite> madeAhead_;
    /// The poses of the large stretches that showed soon in the last frame.
    std::set<PoseCache::Key> soonBefore_;
    /// Declared last, so that it ends before what it works on.
    std::jthread aheadMaker_;
};

} // namespace tw

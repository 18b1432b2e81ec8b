#pragma once

#include "platform/desktop/BitmapCache.h"
#include "platform/desktop/DrawItem.h"
#include "platform/desktop/PoseCache.h"

namespace tw {

/// Turns pictures and texts into sprites: scaled, turned and tinted once, for as long as they only move.
class SpriteMaker {
public:
    /// Gives a sprite to each picture and text that lacks a good one, and has the pictures in the wings decoded.
    /// Returns the files that turned out unreadable.
    std::vector<std::string> equip(DrawList& list, const DrawList& inTheWings, const PixelBox& display);

    /// Whether pictures decoded behind the frames have come since the last call, so that the sprites drawn from a
    /// stand-in are worth drawing again.
    bool picturesCame() { return bitmaps_.takeDecoded(); }

private:
    Sprite spriteOf(const DrawItem& item, const PixelBox& display);

    BitmapCache bitmaps_;
    PoseCache poses_;
};

} // namespace tw

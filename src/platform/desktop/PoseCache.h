#pragma once

#include "platform/desktop/BitmapCache.h"
#include "platform/desktop/DrawItem.h"

#include <functional>

namespace tw {

/// The sprites of scaled, turned or tinted pictures whose pose comes again within a few frames. The puffs of a plume
/// of steam grow through the same scales one after another, and so each pose is resampled once for all of them. A pose
/// is kept from the second frame that asks for it, so animations that never repeat a pose cost no memory. While an
/// item shows a pose, it is not made again, however many items show it, such as a cake's cut layers under both its
/// inside and its rim, or those that come into view later.
class PoseCache {
public:
    struct Key {
        BitmapCache::Key bitmap;
        /// The transform to display pixels, less its place, which a sprite does not depend on.
        double a = 0;
        double b = 0;
        double c = 0;
        double d = 0;
        Colour tint;

        bool operator<(const Key& other) const;
    };

    /// Whether `sprite` would give a pose without making it.
    bool keeps(const Key& key) const;
    /// The sprite of a pose: the kept one, or a fresh one from `make`.
    Sprite sprite(const Key& key, const std::function<Sprite()>& make);
    /// Whether a pose whose sprite would take so many bytes would be made for this frame alone: neither kept nor to be
    /// kept, nor made already in this frame.
    bool passes(const Key& key, std::size_t bytes) const;
    /// Counts a pose that `passes` and that is drawn without a sprite, as `sprite` would count it.
    void passed(const Key& key);
    /// Lets go of the sprites that were not kept and that no item shows any more, and of the poses that could not be
    /// made; `endFrame` does too. Called before a frame's sprites are made, once the items of the frame before have
    /// let go of theirs, so that those sprites are not held beside the new ones.
    void forgetUnshown();
    /// Forgets the poses that have not come again for a while, and then the least recent of those that only it holds
    /// until they fit the budget. Until it is full, the cache keeps the poses that come again.
    void endFrame(std::size_t budgetBytes);

private:
    struct Entry {
        /// Empty while the pose has been asked for only once.
        Sprite sprite;
        /// The frame that last asked for it, counting from 1; 0 before any has.
        long lastUse = 0;
    };

    /// Whether a frame before this one asked for the pose. Items of one frame in one pose, such as a dish's layers as
    /// it zooms in, need not come again.
    bool askedBefore(const Entry& entry) const;

    std::map<Key, Entry> entries_;
    /// The sprites made and not kept, for other items in the same pose, for as long as an item holds them anyway.
    std::map<Key, Sprite> shown_;
    /// Those of the kept sprites.
    std::size_t bytes_ = 0;
    std::size_t budgetBytes_ = 0;
    long frame_ = 0;
};

} // namespace tw

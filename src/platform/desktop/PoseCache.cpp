#include "platform/desktop/PoseCache.h"

#include <tuple>

namespace tw {
namespace {

/// A pose goes when it has not been asked for in this many frames.
constexpr long framesKept = 8;

std::size_t bytesOf(const Sprite& sprite) {
    return sizeof(std::uint32_t) * static_cast<std::size_t>(sprite.box.area());
}

} // namespace

bool PoseCache::Key::operator<(const Key& other) const {
    const auto fields = [](const Key& key) {
        return std::tie(key.bitmap, key.a, key.b, key.c, key.d, key.tint.red, key.tint.green, key.tint.blue);
    };
    return fields(*this) < fields(other);
}

Sprite PoseCache::sprite(const Key& key, const std::function<Sprite()>& make) {
    Entry& entry = entries_[key];
    const bool seenBefore = entry.lastUse != 0;
    entry.lastUse = frame_ + 1;
    if (entry.sprite.surface)
        return entry.sprite;
    Sprite made = make();
    if (seenBefore)
        entry.sprite = made;
    return made;
}

void PoseCache::endFrame(std::size_t budgetBytes) {
    ++frame_;
    std::size_t bytes = 0;
    std::multimap<long, std::map<Key, Entry>::iterator> spare;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.lastUse + framesKept <= frame_) {
            entry = entries_.erase(entry);
            continue;
        }
        if (entry->second.sprite.surface.use_count() == 1) {
            bytes += bytesOf(entry->second.sprite);
            spare.emplace(entry->second.lastUse, entry);
        }
        ++entry;
    }
    for (auto oldest = spare.begin(); bytes > budgetBytes && oldest != spare.end(); ++oldest) {
        bytes -= bytesOf(oldest->second->second.sprite);
        entries_.erase(oldest->second);
    }
}

} // namespace tw

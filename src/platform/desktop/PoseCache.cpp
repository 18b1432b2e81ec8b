#include "platform/desktop/PoseCache.h"

#include <tuple>

namespace tw {
namespace {

/// A pose goes when it has not been asked for in this many frames: longer than an offered item takes to swell and
/// shrink again, or a puppet to go through its loop of poses.
constexpr long framesKept = 40;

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

bool PoseCache::askedBefore(const Entry& entry) const {
    return entry.lastUse != 0 && entry.lastUse != frame_ + 1;
}

bool PoseCache::keeps(const Key& key) const {
    const auto entry = entries_.find(key);
    return (entry != entries_.end() && entry->second.sprite.surface) || shown_.contains(key);
}

bool PoseCache::passes(const Key& key, std::size_t bytes) const {
    const auto entry = entries_.find(key);
    const bool seenBefore = entry != entries_.end() && askedBefore(entry->second);
    return !keeps(key) && !(seenBefore && bytes_ + bytes <= budgetBytes_);
}

void PoseCache::passed(const Key& key) {
    entries_[key].lastUse = frame_ + 1;
}

Sprite PoseCache::sprite(const Key& key, const std::function<Sprite()>& make) {
    Entry& entry = entries_[key];
    const bool seenBefore = askedBefore(entry);
    entry.lastUse = frame_ + 1;
    if (entry.sprite.surface)
        return entry.sprite;
    const auto [shown, first] = shown_.try_emplace(key);
    if (first)
        shown->second = make();
    const Sprite made = shown->second;
    // Poses that come round in a loop larger than the budget would each push out the next one wanted: those already
    // kept stay, and the rest are made afresh each time.
    if (seenBefore && made.surface && bytes_ + bytesOf(made) <= budgetBytes_) {
        entry.sprite = made;
        bytes_ += bytesOf(made);
        shown_.erase(shown);
    }
    return made;
}

void PoseCache::forgetUnshown() {
    std::erase_if(shown_, [](const auto& made) { return made.second.surface.use_count() <= 1; });
}

void PoseCache::endFrame(std::size_t budgetBytes) {
    ++frame_;
    forgetUnshown();
    budgetBytes_ = budgetBytes;
    std::multimap<long, std::map<Key, Entry>::iterator> spare;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->second.lastUse + framesKept <= frame_) {
            bytes_ -= bytesOf(entry->second.sprite);
            entry = entries_.erase(entry);
            continue;
        }
        if (entry->second.sprite.surface.use_count() == 1)
            spare.emplace(entry->second.lastUse, entry);
        ++entry;
    }
    for (auto oldest = spare.begin(); bytes_ > budgetBytes && oldest != spare.end(); ++oldest) {
        bytes_ -= bytesOf(oldest->second->second.sprite);
        entries_.erase(oldest->second);
    }
}

} // namespace tw

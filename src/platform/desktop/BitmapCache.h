#pragma once

#include "platform/desktop/Surface.h"
#include "stage/Image.h"

#include <compare>
#include <map>
#include <memory>
#include <set>

namespace tw {

/// The baked pictures, decoded straight to the sizes in which the display needs them. Those that were drawn longest
/// ago go when the budget is spent.
class BitmapCache {
public:
    /// A picture's file at a size in pixels.
    struct Key {
        std::string file;
        int width = 0;
        int height = 0;

        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
    };

    BitmapCache();
    ~BitmapCache();
    BitmapCache(const BitmapCache&) = delete;
    BitmapCache& operator=(const BitmapCache&) = delete;

    /// Makes room for the pictures that are not at hand. Decodes those needed now side by side, and waits for any
    /// that is on its way; has those needed soon decoded on threads of their own, for the frame that first shows
    /// one to wait for the rest of its decoding. Returns the files that turned out unreadable, each only once.
    std::vector<std::string> prepare(const std::set<Key>& now, const std::set<Key>& soon, std::size_t budgetBytes);
    /// A prepared picture; null if its file is unreadable.
    Surface find(const Key& key) const;
    /// Takes in what was decoded behind the frames; true if anything came, or turned out unreadable.
    bool takeDecoded() { return collectAhead(); }
    /// The size of the same file at hand that is nearest to the wanted one, a finer one before a coarser; null if
    /// there is none.
    const Key* standIn(const Key& key) const;
    /// Whether the pictures that the next trim must keep fill the budget by themselves, so that it would let go of
    /// every other: those held beyond the cache, those that wait in the wings and those on their way, not counting
    /// `leaving`.
    bool keepsBeyond(const std::set<Key>& leaving, const std::set<Key>& wings, std::size_t budgetBytes) const;
    /// Lets go of a picture at once, rather than at the next trim.
    void letGo(const Key& key) { entries_.erase(key); }

private:
    struct Entry {
        Surface surface;
        long lastUse = 0;
    };
    struct Ahead;

    /// Frees pictures that nobody else holds until all fit the budget.
    void trim(std::size_t budgetBytes);
    /// Takes in the pictures that were decoded ahead, and tells whether any came; with `wanted`, waits for that one
    /// first.
    bool collectAhead(const Key* wanted = nullptr);

    std::map<Key, Entry> entries_;
    std::set<std::string> unreadable_;
    long uses_ = 0;
    std::unique_ptr<Ahead> ahead_;
};

} // namespace tw

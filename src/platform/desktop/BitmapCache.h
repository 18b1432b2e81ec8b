#pragma once

#include "platform/desktop/Surface.h"
#include "stage/Image.h"

#include <compare>
#include <map>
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

    /// Makes room for those that are not at hand, and decodes them side by side. Returns the files that turned out
    /// unreadable, each only once.
    std::vector<std::string> prepare(const std::set<Key>& keys, std::size_t budgetBytes);
    /// A prepared picture; null if its file is unreadable.
    Surface find(const Key& key) const;

private:
    struct Entry {
        Surface surface;
        long lastUse = 0;
    };

    /// Frees pictures that nobody else holds until all fit the budget.
    void trim(std::size_t budgetBytes);

    std::map<Key, Entry> entries_;
    std::set<std::string> unreadable_;
    long uses_ = 0;
};

} // namespace tw

#pragma once

#include "platform/Json.h"
#include "stage/Image.h"

#include <optional>

namespace tw {

/// Names one game within one campaign.
struct EntryKey {
    int campaign = 0;
    int game = 0;

    /// As in "12_7".
    std::string text() const { return std::to_string(campaign) + '_' + std::to_string(game); }
    /// Nothing unless the text is an integer, "_" and an integer; so no text can become a path of its own choosing.
    static std::optional<EntryKey> parse(std::string_view text);

    auto operator<=>(const EntryKey&) const = default;
};

/// One game of the more-games list.
struct GameInfo {
    EntryKey key{};
    std::string title{};
    std::string icon_url{};
    /// The icon's version stamp.
    std::string icon_last_update{};
    std::string market_url{};
    /// Not 0: the row wears the "new" badge.
    int featured = 0;
    int priority = 0;
    /// The icon is at hand, or on its way from the cache.
    bool icon_loaded = false;
    std::shared_ptr<const Image> icon_bmp{};

    /// From an entry of the server's list, or a record file.
    static GameInfo from(const Json& entry);
    /// The record file's text, with the download's counters at this moment.
    std::string toJson(int icon_load_try, int icon_load_timer) const;

    /// Compares the stamps digit by digit.
    bool hasNewerIconThan(const GameInfo& stored) const;
};

/// The first `total` entries of a list's `games`, as far as there are any, less those that are no records.
std::vector<Json> listedGames(const Json& list, std::size_t most);

/// A server's text as a label: well-formed, and short enough to lay out at once.
std::string asLabel(const std::string& text);

} // namespace tw

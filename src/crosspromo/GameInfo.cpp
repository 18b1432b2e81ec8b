/*
 * Turns the game entries of server lists and record files into GameInfo values, and those back
 * into record text. listedGames cuts a list down before its entries are read. toJson writes the
 * field names that GameInfo::from reads, so a rename must be made in both.
 */
#include "crosspromo/GameInfo.h"

#include "platform/CountedText.h"

#include <algorithm>
#include <charconv>

namespace tw {
namespace {

constexpr std::size_t longestLabel = 200;

// from_chars skips no spaces and fails on overflow; requiring it to stop at the very end also
// refuses trailing text, as in "7x".
bool readWhole(std::string_view text, int& number) {
    const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
    return read.ec == std::errc{} && read.ptr == text.data() + text.size();
}

int digitAt(const std::string& stamp, std::size_t at) {
    return at < stamp.size() && stamp[at] >= '0' && stamp[at] <= '9' ? stamp[at] - '0' : 0;
}

} // namespace

std::optional<EntryKey> EntryKey::parse(std::string_view text) {
    const std::size_t cut = text.find('_');
    EntryKey key;
    // "12_7" is cut into 12 and 7, while "12_7_3" fails because "7_3" is not read to its end.
    if (cut != std::string_view::npos && readWhole(text.substr(0, cut), key.campaign) &&
        readWhole(text.substr(cut + 1), key.game))
        return key;
    return std::nullopt;
}

GameInfo GameInfo::from(const Json& entry) {
    return {.key = {entry["campaign_id"].integer(), entry["id_game"].integer()},
            .title = entry["title"].text(),
            .icon_url = entry["icon_url"].text(),
            .icon_last_update = entry["icon_last_update"].text(),
            .market_url = entry["market_url"].text(),
            .featured = entry["featured"].integer(),
            .priority = entry["priority"].integer(),
            .icon_loaded = entry["icon_loaded"].isTrue()};
}

std::string GameInfo::toJson(int icon_load_try, int icon_load_timer) const {
    const auto number = [](const char* name, int value) {
        return Json::quoted(name) + ':' + std::to_string(value) + ',';
    };
    const auto text = [](const char* name, const std::string& value) {
        return Json::quoted(name) + ':' + Json::quoted(value) + ',';
    };
    // Each helper ends in a comma, so the literal must stay last. It always says the icon is
    // loaded, so call this only once the icon is there.
    return '{' + number("campaign_id", key.campaign) + number("id_game", key.game) + text("title", title) +
           text("icon_url", icon_url) + text("icon_last_update", icon_last_update) + text("market_url", market_url) +
           number("priority", priority) + number("featured", featured) + number("icon_load_try", icon_load_try) +
           number("icon_load_timer", icon_load_timer) + R"("icon_loaded":true,"icon_bmp":null})";
}

bool GameInfo::hasNewerIconThan(const GameInfo& stored) const {
    // "2024-10" against a stored "2024-09" first differs at position 5, where 1 beats 0. Anything
    // but a digit counts as 0, and equal stamps are not newer.
    for (std::size_t at = 0; at < icon_last_update.size(); ++at) {
        if (const int difference = digitAt(icon_last_update, at) - digitAt(stored.icon_last_update, at))
            return difference > 0;
    }
    return false;
}

std::vector<Json> listedGames(const Json& list, std::size_t most) {
    const auto total = static_cast<std::size_t>(std::max(0, list["total"].integer()));
    std::vector<Json> games = list["games"].elements(std::min(total, most));
    std::erase_if(games, [](const Json& game) { return !game.isObject(); });
    return games;
}

std::string asLabel(const std::string& text) {
    // Cutting by bytes can split a character, so the repair has to come after it.
    std::string label = repairedUtf8(text.substr(0, longestLabel));
    std::ranges::replace(label, '\n', ' ');
    return label;
}

} // namespace tw

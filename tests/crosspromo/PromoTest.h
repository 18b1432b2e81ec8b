#pragma once

#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>

namespace tw {

/// The cross-promotion client against replies that the test writes.
class PromoTest : public ServicesTest {
protected:
    using Document = nlohmann::json;

    /// Game `n` of campaign 100 + n, fit for the list and for the banner.
    static Document game(int n) {
        const std::string id = std::to_string(n);
        return {{"campaign_id", 100 + n},
                {"id_game", id},
                {"game_id", id},
                {"title", "Game " + id},
                {"name", "Game " + id},
                {"icon", "thumb" + id},
                {"icon_url", "https://promo.test/icon/" + id + "/"},
                {"icon_last_update", "2026-01-05"},
                {"market_url", "market://" + id}};
    }
    static Document games(int first, int count) {
        Document list = {{"total", count}, {"games", Document::array()}};
        for (int n = first; n < first + count; ++n)
            list["games"].push_back(game(n));
        return list;
    }
    /// An authorisation reply with three games of each kind, and these members changed.
    static std::string accepted(const Document& changes = Document::object()) {
        Document reply = {{"success", true}, {"master_id", 9}, {"banners", games(1, 3)}, {"moreapps", games(1, 3)}};
        reply.update(changes);
        return reply.dump();
    }

    VanTrel& client() const { return services().vanTrel(); }
    /// Launches, and starts the client; its authorisation request is left waiting.
    void start(const std::string& commands = "") {
        launchWith(commands);
        listen(client(), {VanTrel::MOREAPPS_CLICKED, VanTrel::MOREAPPS_DISMISSED, VanTrel::BANNER_CLICKED});
        act([this] { client().initByEvent(); });
    }
    void startAccepted(const Document& changes = Document::object()) {
        start();
        reply("getAuth", accepted(changes));
    }
    /// Authorises again, as after a change of network.
    void authoriseAgain(const Document& changes) {
        seconds(6);
        act([this] { client().hndNewWork(); });
        EXPECT_TRUE(reply("getAuth", accepted(changes)));
    }
    void openList() {
        act([this] { client().showMoreGamesApp(); });
    }
    static std::string row(int position) { return "moreGames.holder.rows.row" + std::to_string(position); }

    std::string cached(const std::string& path, Folder folder = Folder::Documents) const {
        return device.files.read({folder, "tarvolin/" + path}).value_or("..(none)").substr(2);
    }
    void cache(const std::string& path, const std::string& text, Folder folder = Folder::Documents) {
        const std::string length{static_cast<char>(text.size() >> 8), static_cast<char>(text.size())};
        device.files.put({folder, "tarvolin/" + path}, length + text);
    }
};

} // namespace tw

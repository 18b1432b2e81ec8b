/*
 * Fills a demo server with the answers of a cross-promotion service, all derived from one table of
 * games. `recordOf` turns a game into JSON, `listOf` gathers records, and `serveDemoGames`
 * registers the results as routes. Apart from the rotating banner, the replies are built once, up
 * front, with the server's address inside them, so the server must know its address before this
 * runs.
 */
#include "demo-server/DemoGames.h"

#include "demo-server/DemoServer.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

#include <array>
#include <atomic>

namespace tw {
namespace {

using nlohmann::json;
using Reply = DemoServer::Reply;

struct Game {
    const char* title;
    /// Its icon in assets/demo/uploads, and its page in the demo's store.
    const char* name;
    // Goes out as `featured`, 1 or 0.
    bool isNew = false;
};

constexpr std::array<Game, 12> games{{
    {"Bramble Bear's Picnic", "bear", true},
    {"Puddle and Rainbow", "rainbow"},
    {"Bunny Hops Home", "bunny", true},
    {"Melon Marching Band", "melon"},
    {"The Wobbly Crown", "crown"},
    {"Carrot Counts to Ten", "carrot"},
    {"Flutter Paints", "butterfly"},
    {"Balloon Post", "balloons", true},
    {"Lolly's Swirly Maze", "lollipop"},
    {"Wrap It, Shake It", "present"},
    {"Crumb Detectives", "cookie"},
    {"Moon Cheese Express", "cheese"},
}};

// Twelve games make three different banner sets before the first comes round again.
constexpr std::size_t gamesPerBanner = 4;
constexpr int masterId = 7;

/// One record that serves the list and the banner alike.
json recordOf(std::size_t index, const std::string& server) {
    // The index isn't checked here, so callers keep it below `games.size()`. Index 0 becomes
    // campaign 101 and game 1, while its priority stays 0.
    const Game& game = games[index];
    const std::string icon = std::string(game.name) + ".png";
    return {{"campaign_id", 101 + index},
            {"id_game", 1 + index},
            {"game_id", 1 + index},
            {"title", game.title},
            {"name", game.title},
            {"icon", icon},
            {"icon_url", server + "images/uploads/" + icon},
            {"icon_last_update", "2026-01-01 12:00:00"},
            {"market_url", server + "store/" + game.name},
            {"priority", index},
            {"featured", game.isNew ? 1 : 0}};
}

// Wraps round the table, so `first` may grow without limit: 10 with a count of 4 gives the games
// at 10, 11, 0 and 1.
json listOf(std::size_t first, std::size_t count, const std::string& server) {
    json records = json::array();
    for (std::size_t index = first; index < first + count; ++index)
        records.push_back(recordOf(index % games.size(), server));
    return {{"total", count}, {"games", records}};
}

// Carries the first banner set, games 0 to 3, which is why the rotation in `serveDemoGames` goes
// on from 4.
json authorisation(const std::string& server) {
    const json creative = {{"ratio", 133}, {"creative_url", server + "images/uploads/banner-wide.png"}};
    return {{"success", true},
            {"master_id", masterId},
            {"banners", listOf(0, gamesPerBanner, server)},
            {"moreapps", listOf(0, games.size(), server)},
            {"interstitials",
             {{"games", json::array({{{"creative_set", json::array({creative})}}})},
              {"frame_template", {{"pic_frame", "default"}, {"pic_btn_close", "default"}}}}},
            {"image_h", "banner-wide.png"},
            {"image_v", "banner-tall.png"}};
}

Reply asReply(const json& body) {
    return {.body = body.dump(), .contentType = "application/json"};
}

// The picture's address is relative: from `store/bear` it leads to `images/uploads/bear.png`, so
// the page needs no server address.
Reply storePage(const Game& game) {
    return {.body = std::string("<!DOCTYPE html><title>Sample store page</title>"
                                "<body style='font-family:sans-serif;text-align:center;background:#FFEED6'><h1>") +
                    game.title + "</h1><img alt='' src='../images/uploads/" + game.name +
                    ".png'><p>This game is invented. A real link would open its page in the store.</p>",
            .contentType = "text/html; charset=utf-8"};
}

} // namespace

void serveDemoGames(DemoServer& server, const Files& files) {
    const std::string url = server.url();
    server.on("getAuth", asReply(authorisation(url)));
    // Each banner set starts where the last one ended.
    server.on("campaign/view", [url, sent = std::make_shared<std::atomic_size_t>(0)](const DemoServer::Request&) {
        // Adding comes first, so the first request gets games 4 to 7, the next 8 to 11, and the
        // third 0 to 3 again. The counter is shared because the server copies the handler for each
        // request, and atomic because requests can arrive on several threads.
        return asReply(listOf(*sent += gamesPerBanner, gamesPerBanner, url));
    });
    // This route also begins with `campaign/view`. The server takes the last route that matches,
    // so it must be added after that one.
    server.on("campaign/viewMoreapps", asReply(listOf(0, games.size(), url)));
    server.on("sendData/", asReply({{"success", true}}));

    const std::string uploads = "assets/demo/uploads/";
    // The pictures are read into memory now; later changes on disk don't show. One that can't be
    // read is served as an empty body.
    for (const FolderEntry& picture : files.list({Folder::Install, uploads})) {
        const auto bytes = files.read({Folder::Install, uploads + picture.name});
        server.on("images/uploads/" + picture.name, Reply{.body = bytes.value_or(""), .contentType = "image/png"});
    }
    for (const Game& game : games)
        server.on(std::string("store/") + game.name, storePage(game));
}

} // namespace tw

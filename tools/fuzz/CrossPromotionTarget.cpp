/*
 * Plays the cross-promotion client against a server that answers with damaged JSON and pictures,
 * over two launches on the same bench. In each launch the client is started, shows banners and
 * sometimes the list of more games, and gets random input while its requests are answered. After
 * quitting, the files written and the links opened are checked against what is allowed, and then
 * some of the files are damaged. A breach is reported by an exception.
 */
#include "fuzz/Targets.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "stage/Image.h"

#include <nlohmann/json.hpp>

namespace tw {
namespace {

using nlohmann::json;
using Words = std::vector<std::string>;

json soundReply() {
    json list = {{"total", 14}};
    // The loop takes its bound from the total, so the two agree until the vandal parts them. Odd
    // games are featured and even ones are not, which gives seven of each.
    for (int game = 1; game <= list["total"]; ++game) {
        list["games"].push_back({{"campaign_id", game},
                                 {"id_game", "7"},
                                 {"game_id", 7},
                                 {"title", "Title"},
                                 {"name", "Name"},
                                 {"icon", "a.png"},
                                 {"icon_url", "https://promo.test/images/a.png"},
                                 {"icon_last_update", "2026"},
                                 {"market_url", "market://a"},
                                 {"featured", game % 2}});
    }
    const json advert = json::parse(R"({
        "games": [{"creative_set": [{"ratio": "133", "creative_url": "https://promo.test/images/c.png"}]}],
        "frame_template": {"pic_frame": ["https://promo.test/images/f177.png"], "pic_btn_close": "default",
                           "additional_elements": [{"type": "bmp", "bmd": "https://promo.test/images/e.png"}]}})");
    return {{"success", true},         {"master_id", 3},      {"banners", list},   {"moreapps", list},
            {"interstitials", advert}, {"banner_version", 2}, {"banner_align", 0}, {"image_h", "h.png"}};
}

/// Makes damaged replies: mostly well-formed JSON with a few values swapped for odd ones.
class Vandal {
public:
    explicit Vandal(Mutator& dice) : dice_(dice) {}

    std::string bytes(const std::string& text) { return dice_.mutated(text, oddValues_); }
    // The reply is taken by value, so the swaps leave the caller's copy whole. Each swap works on
    // the result of the last and may hit a value that was itself swapped in.
    std::string reply(json sound) {
        for (std::size_t swaps = dice_.below(5); swaps > 0; --swaps)
            swapOneValue(sound);
        return dice_.oneIn(5) ? bytes(sound.dump()) : sound.dump();
    }

private:
    void swapOneValue(json& node) {
        // Goes down through random children and stops at a scalar, at an empty container, or by a
        // chance of one in twelve at each level, where the whole subtree is replaced. Only values
        // are swapped; the keys of an object stay.
        if (node.is_structured() && !node.empty() && !dice_.oneIn(12))
            swapOneValue(*std::next(node.begin(), static_cast<std::ptrdiff_t>(dice_.below(node.size()))));
        else
            node = json::parse(dice_.pick(oddValues_));
    }

    Mutator& dice_;
    // Each entry must be valid JSON, as swapOneValue() parses it; bytes() uses the same texts as
    // raw fragments. The last one is longer than the 65,535 bytes that a two-byte length can
    // express.
    const Words oddValues_{"null",
                           "true",
                           "[]",
                           "{}",
                           "[[null]]",
                           "0",
                           "1",
                           "-1",
                           "2",
                           "99",
                           "1e300",
                           "-2147483648",
                           "2147483647",
                           R"("")",
                           R"("../../../x")",
                           R"("..")",
                           R"("a\u0000b")",
                           R"("file:///etc/passwd")",
                           R"("https://promo.test/images/../../x")",
                           R"("1_1/../..,2_2")",
                           '"' + std::string(70'000, 'w') + '"'};
};

void answerPictures(ServicesBench& bench, Mutator& dice, Vandal& vandal) {
    // The pixel count must match the sides: 8 times 8 is 64.
    RawImage small{.width = 8, .height = 8, .pixels = std::vector<std::uint32_t>(64, 0xFF3366CC)};
    const Words pictures{bench.images->encodePng(small), bench.images->encodeJpeg(small, 90),
                         dice.oneIn(8) ? demoAsset("uploads/bear.png") : bytesOf(bench.artwork.image("cherry")->file)};
    // Goes on until no picture request is left to answer, drawing a new picture for each and
    // damaging about half of them.
    while (bench.reply("images/", dice.oneIn(2) ? dice.pick(pictures) : vandal.bytes(dice.pick(pictures)))) {
    }
}

void checkWhatWasTouched(const ServicesBench& bench) {
    // Goes through everything on the device, not just the latest launch's files, so a stray path
    // from the first launch would still be there in the second.
    for (const auto& [file, bytes] : bench.device.files.contents) {
        const bool isOwn = file.folder == Folder::Install || file.path.starts_with("tarvolin/") ||
                           file.path.starts_with("vantrel/interstitialAds/images/") || file.path.starts_with("stores/");
        if (!isOwn)
            throw std::runtime_error("a stray file was written: " + file.path);
    }
    for (const std::string& link : bench.device.links.opened) {
        if (!isWebAddress(link) && !isStoreAddress(link))
            throw std::runtime_error("a forbidden link was opened: " + link);
    }
}

} // namespace

void fuzzCrossPromotion(ServicesBench& bench, Mutator& dice) {
    const DesktopImageCodec codec;
    // The real codec, so that damaged pictures go through actual decoding. It has to be in place
    // before answerPictures() encodes its samples with it.
    bench.images = &codec;
    Vandal vandal(dice);
    for (int launch = 0; launch < 2; ++launch) { // the second reads the first one's files, damaged
        bench.launchWith("");
        VanTrel& client = bench.services().vanTrel();
        bench.stage.deliver([&] { client.initByEvent(); });
        // In about one launch in four this request stays unanswered, and the client has to show
        // its banners without it.
        if (!dice.oneIn(4))
            bench.reply("getAuth", vandal.reply(soundReply()));
        for (int round = 0; round < 2; ++round) {
            bench.frames(50);
            const BannerType type = dice.oneIn(2) ? BannerType::Horizontal : BannerType::Vertical;
            bench.stage.deliver([&] {
                client.show(bench.clip(), {type, {0, 0, 780, 300}, {20, 20, 762, 284}});
                if (dice.oneIn(2))
                    client.showMoreGamesApp();
            });
            bench.frames(4);
            bench.reply("campaign/view&", vandal.reply(soundReply()["banners"]));
            bench.reply("viewMoreapps", vandal.reply(soundReply()["moreapps"]));
            answerPictures(bench, dice, vandal);
            meddle(bench, dice, 6);
        }
        // The game quits first, so the check sees what the launch left behind and the damage is
        // done between two runs, not under a running client.
        bench.quit();
        checkWhatWasTouched(bench);
        for (auto& [file, bytes] : bench.device.files.contents) {
            // Installed files are spared, and of the others about one in three is damaged.
            if (file.folder == Folder::Install || !dice.oneIn(3))
                continue;
            bytes = vandal.bytes(bytes);
            // The length goes in front with its high byte first and does not count its own two
            // bytes: a file of 302 bytes gets 300, written as 1 and 44. Beyond 65,535 only the low
            // 16 bits remain.
            if (bytes.size() >= 2 && dice.oneIn(2)) // a true length lets the damage through to the reader behind it
                bytes.replace(0, 2, {static_cast<char>((bytes.size() - 2) >> 8), static_cast<char>(bytes.size() - 2)});
        }
    }
    // The codec lives only as long as this call, so the bench gets the device's own images back.
    bench.images = &bench.device.images;
}

} // namespace tw

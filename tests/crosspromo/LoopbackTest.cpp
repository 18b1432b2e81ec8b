// Pictures from a server on loopback, decoded by the real codec.
#include "crosspromo/MoreGamesApp.h"
#include "crosspromo/PicLoader.h"
#include "crosspromo/PromoTest.h"
#include "crosspromo/VantrelSlot.h"
#include "demo-server/DemoServer.h"
#include "platform/Json.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopImageCodec.h"
#include "stage/Shape.h"
#include "support/InflatingPng.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace tw {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Reply = DemoServer::Reply;

/// The server's requests go to the fake, so that the test answers them; its pictures go to the loopback server.
class PicturesOverLoopback : public Http {
public:
    PicturesOverLoopback(Http& fake, Http& loopback, std::string server)
        : fake_(fake), loopback_(loopback), server_(std::move(server)) {}

    Ticket send(HttpRequest request, Handler onReply) override {
        // The route is chosen while the request is still whole, before its address is moved away
        // with it.
        Http& http = route(request);
        return http.send(std::move(request), std::move(onReply));
    }
    void sendAndForget(HttpRequest request) override {
        Http& http = route(request);
        http.sendAndForget(std::move(request));
    }

private:
    Http& route(const HttpRequest& request) const {
        // Both kinds of request begin with the server's address, so index.php tells them apart:
        // "icon/1" goes to loopback, "index.php?r=getAuth/index" to the fake.
        const bool picture = request.url.starts_with(server_) && request.url.find("index.php") == std::string::npos;
        return picture ? loopback_ : fake_;
    }

    Http& fake_;
    Http& loopback_;
    std::string server_;
};

/// The desktop's codec, which notes the threads that call it and can be held up.
class WatchedCodec : public ImageCodec {
public:
    std::optional<RawImage> decode(std::string_view bytes, int maxSide) const override {
        std::unique_lock lock(mutex_);
        threads_.insert(std::this_thread::get_id());
        // Counts calls begun, not calls in progress, and is raised before the wait, so that
        // waitForCalls() can see decodes that are being held.
        ++entered_;
        changed_.notify_all();
        // The wait gives up the mutex, so several threads can be held here together. The limit of
        // 10 s keeps a failed test from hanging.
        changed_.wait_for(lock, 10s, [this] { return !held_; });
        // Unlocked before the decoding itself; otherwise decodes would run one at a time and block
        // hold() and threads() meanwhile.
        lock.unlock();
        return codec_.decode(bytes, maxSide);
    }
    std::string encodePng(const RawImage& image) const override { return codec_.encodePng(image); }
    std::string encodeJpeg(const RawImage& image, int quality) const override {
        return codec_.encodeJpeg(image, quality);
    }

    void hold(bool held) {
        const std::lock_guard lock(mutex_);
        held_ = held;
        changed_.notify_all();
    }
    // False when the count is not reached within 10 s, so callers have to check the result.
    bool waitForCalls(int count) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return entered_ >= count; });
    }
    std::set<std::thread::id> threads() const {
        const std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    DesktopImageCodec codec_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    mutable std::set<std::thread::id> threads_;
    mutable int entered_ = 0;
    bool held_ = false;
};

/// Replies that wait until the test lets them go, and the addresses that were asked for meanwhile.
class HeldReplies {
public:
    DemoServer::Handler handler(std::string body) {
        return [this, body = std::move(body)](const DemoServer::Request& request) {
            std::unique_lock lock(mutex_);
            // Noted before the wait, so asked() shows requests whose replies are still held. It is
            // a set: a route asked for twice counts once.
            asked_.insert(request.route);
            released_.wait_for(lock, 10s, [this] { return !held_; });
            return Reply{.body = body, .contentType = "image/png"};
        };
    }
    // Opens the gate for good. Handlers made by the same object share it, and requests that come
    // later are answered at once.
    void release() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        released_.notify_all();
    }
    std::set<std::string> asked() {
        const std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> asked_;
    bool held_ = true;
};

class Loopback : public PromoTest {
protected:
    // Has to happen before a test launches the client, which is then built with these in place of
    // the fakes.
    Loopback() {
        http = &routes;
        images = &codec;
        settings.promoServer = server.url();
    }
    ~Loopback() override {
        // Held replies and decodes are let go first, or shutting down would sit out their 10 s
        // limits. The wait for background work comes last because the codec, a member here, is
        // destroyed before the device in the base class.
        held.release();
        codec.hold(false);
        quit();
        device.background.waitUntilIdle(10s); // before the codec goes
    }

    /// One frame, after the replies that have come; with `settled`, after those that are on their way too.
    void frameWithReplies(bool settled = true) {
        // A test that holds replies back must pass false: the transfers could not finish, and each
        // frame would wait up to 10 s.
        if (settled)
            curl.waitUntilIdle(10s);
        stage.deliver([this] { curl.deliverReplies(); });
        frames(1);
    }
    /// Games whose icons lie on the loopback server.
    Document gamesOnLoopback(int count) const {
        Document list = games(1, count);
        for (Document& game : list["games"])
            game["icon_url"] = server.url() + "icon/" + game["game_id"].get<std::string>();
        return list;
    }
    std::string picture(int side) const {
        return codec.encodePng({side, side, std::vector<std::uint32_t>(std::size_t(side) * side, 0xFF336699)});
    }
    // Null both when nothing lies at the path and when the node there is no Picture.
    const Picture* shownPicture(const std::string& path) const { return dynamic_cast<const Picture*>(find(path)); }

    DemoServer server;
    CurlHttp curl{device.log};
    PicturesOverLoopback routes{device.http, curl, server.url()};
    WatchedCodec codec;
    HeldReplies held;
};

TEST_F(Loopback, NoFrameWaitsForAPictureToBeDecoded) {
    server.on("images/uploads/", Reply{.body = inflatingPng(1024, std::size_t{64} << 20), .contentType = "image/png"});
    // Frames must not wait for pictures while the codec is held, since that wait is what this test
    // shows to be needless.
    awaitPictures = false;
    codec.hold(true);
    startAccepted();
    const auto slot = std::make_shared<Vantrel>(stage, nullptr, client());
    slot->name = "slot";
    slot->add<Shape>(Figure{.box = {0, 0, 390, 150}}).name = "vantrel_btn";
    act([&] { stage.top().addChild(slot); });
    for (int frame = 0; frame < 10; ++frame)
        frameWithReplies();
    // Two decodes have begun and cannot end. The frames that follow still run, and the icon's node
    // exists without an image.
    ASSERT_TRUE(codec.waitForCalls(2)) << "both threads are decoding";
    for (int frame = 0; frame < 10; ++frame)
        frameWithReplies();
    EXPECT_THAT(codec.threads(), Not(Contains(std::this_thread::get_id())));
    const Picture* icon = shownPicture("slot.banner.bannerMc.icoCont.icon101_1");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->image);

    codec.hold(false);
    awaitPictures = true;
    frameWithReplies();
    // The source is 1024 pixels wide. What is kept has at most 384, while the icon still measures
    // 140 on the stage.
    ASSERT_TRUE(icon->image);
    EXPECT_LE(icon->image->pixelWidth, 384) << "kept small";
    EXPECT_EQ(icon->width(), 140);
}

TEST_F(Loopback, ABannerIconLetGoIsFetchedAgainWhenItIsShown) {
    server.on("images/uploads/", Reply{.body = picture(64), .contentType = "image/png"});
    startAccepted({{"banners", games(1, 20)}});
    for (int frame = 0; frame < 20; ++frame)
        frameWithReplies();
    const auto slot = std::make_shared<Vantrel>(stage, nullptr, client());
    slot->name = "slot";
    slot->add<Shape>(Figure{.box = {0, 0, 390, 150}}).name = "vantrel_btn";
    act([&] { stage.top().addChild(slot); });
    // Compares whole routes, because the prefix "images/uploads/thumb1" would also match thumb12.
    const auto fetched = [&](int n) {
        return std::ranges::count(server.requests("images/uploads/"), "images/uploads/thumb" + std::to_string(n),
                                  &DemoServer::Request::route);
    };
    for (int n = 1; n <= 21; ++n) {
        for (int frame = 0; frame < 5; ++frame)
            frameWithReplies();
        // Wraps round after twenty: n = 20 shows game 20, and n = 21 gives 20 % 20 + 1 = 1, the
        // first game again.
        const int shown = (n - 1) % 20 + 1;
        const Picture* icon = shownPicture("slot.banner.bannerMc.icoCont.icon" + std::to_string(100 + shown) + '_' +
                                           std::to_string(shown));
        ASSERT_TRUE(icon && icon->image) << n;
        tap("slot.banner.bannerMc.btnRight");
    }
    EXPECT_EQ(fetched(12), 1) << "kept from its coming till it was shown";
    EXPECT_EQ(fetched(13), 2) << "let go as it came, beyond the twelve";
    // Game 1 was shown at step 1 and twelve others by step 13, so its second showing at step 21
    // needs a new download.
    EXPECT_EQ(fetched(1), 2) << "let go once twelve others had been shown after it";
}

TEST_F(Loopback, TheInterstitialsPicturesAreCachedWithinABudget) {
    server.on("pic/", Reply{.body = picture(8), .contentType = "image/png"});
    launch();
    const CacheBudget::Budget threePictures{.count = 3, .bytes = std::size_t{1} << 20};
    // The first budget is for memory, the second for files. The optional lets the test replace the
    // loader later while the files stay.
    std::optional<PicLoader> loader(std::in_place, context(), Folder::Storage, threePictures, threePictures);
    std::list<Picture> holders;
    // The returned reference stays good as more holders are added, because they live in a list.
    const auto ask = [&](int n) -> const Picture& {
        Picture& holder = holders.emplace_back(stage);
        loader->replaceBmd(holder, {PicLoader::ownSize, PicLoader::ownSize}, server.url() + "pic/" + std::to_string(n));
        return holder;
    };
    const auto storedFiles = [&] {
        Texts names;
        // The last character is enough to tell the files apart: the digit of the picture's number,
        // or "n" for order.json. This holds for numbers below ten.
        for (const FolderEntry& entry : device.files.list({Folder::Storage, "vantrel/interstitialAds/images"}))
            names.push_back(entry.name.substr(entry.name.size() - 1));
        return names;
    };
    const auto downloads = [&](int n) { return server.requests("pic/" + std::to_string(n)).size(); };
    const auto fetch = [&](int n) {
        ask(n);
        frameWithReplies();
        frameWithReplies();
    };
    for (int n = 0; n < 5; ++n)
        fetch(n);
    EXPECT_THAT(holders, Each(Field(&Picture::image, NotNull())));
    EXPECT_THAT(storedFiles(), ElementsAre("2", "3", "4", "n")) << "and the order, order.json";

    EXPECT_TRUE(ask(4).image) << "from memory";
    // Memory held 2, 3 and 4. Bringing 0 back pushes out 2, the one used longest ago, and leaves
    // 3, 4, 0.
    const Picture& again = ask(0);
    EXPECT_FALSE(again.image) << "forgotten";
    frameWithReplies();
    frameWithReplies();
    EXPECT_TRUE(again.image);
    EXPECT_EQ(downloads(0), 2U);

    // Using 3 puts it behind 4 and 0, so the arrival of 5 pushes 4 out of memory. Its file is
    // still there, which is why 4 returns without a second download.
    EXPECT_TRUE(ask(3).image) << "from memory";
    fetch(5);
    EXPECT_TRUE(ask(3).image) << "used more recently than 4";
    const Picture& fromDisk = ask(4);
    EXPECT_FALSE(fromDisk.image);
    frameWithReplies();
    EXPECT_TRUE(fromDisk.image);
    EXPECT_EQ(downloads(4), 1U);
    // Files keep an order of their own. Picture 3 was served from memory, which did not renew its
    // file, so that file went when 5 was written.
    EXPECT_THAT(storedFiles(), ElementsAre("0", "4", "5", "n"));

    // The pictures are the same apart from their addresses, so the size of one file stands for the
    // others. Twice that size makes the bytes, not the count of 3, the limit that counts.
    const std::size_t fileBytes =
        device.files
            .read({Folder::Storage, "vantrel/interstitialAds/images/" +
                                        device.files.list({Folder::Storage, "vantrel/interstitialAds/images"})[0].name})
            ->size();
    loader.emplace(context(), Folder::Storage, threePictures, CacheBudget::Budget{.count = 3, .bytes = 2 * fileBytes});
    // Picture 4 was read from its file after 5 was written, so 0 is the oldest and is removed as
    // the new loader starts.
    EXPECT_THAT(storedFiles(), ElementsAre("4", "5", "n")) << "the two used last";
}

TEST_F(Loopback, FewDownloadsAreUnderWayAtOnce) {
    server.on("icon/", held.handler(picture(64)));
    server.on("images/uploads/", held.handler(picture(64)));
    startAccepted({{"moreapps", gamesOnLoopback(30)}, {"banners", games(1, 20)}, {"image_h", "h"}, {"image_v", "v"}});
    for (int frame = 0; frame < 120; ++frame)
        frameWithReplies(false);
    // Gives the server's threads time to note what has been sent, so that a download beyond the
    // limit would show up too.
    std::this_thread::sleep_for(300ms);
    EXPECT_THAT(held.asked(), Contains(StartsWith("icon/")).Times(4));
    EXPECT_THAT(held.asked(), Contains(StartsWith("images/uploads/")).Times(6));

    held.release();
    for (int frame = 0; frame < 15 * 30; ++frame)
        frameWithReplies();
    EXPECT_THAT(held.asked(), Contains(StartsWith("icon/")).Times(30));
    // Twenty game pictures and the two images h and v.
    EXPECT_THAT(held.asked(), Contains(StartsWith("images/uploads/")).Times(22));
}

TEST_F(Loopback, OnlyTheIconsOfRowsSeenLastStayDecoded) {
    constexpr int count = 80;
    server.on("icon/", Reply{.body = picture(300), .contentType = "image/png"});
    start();
    // A list of the test's own, apart from the client's, so that its games and their icons can be
    // looked at directly.
    MoreGamesApp list(context(), bootUp().advertConsent(), dictionaries.client(), {[](const GameInfo&) {}, [] {}});
    act([&] { list.newGamesListFromServer(Json::parse(gamesOnLoopback(count).dump())); });
    const auto decoded = [&] {
        int icons = 0;
        for (int position = 0; position < count; ++position)
            icons += list.getGameInfo(position)->icon_bmp ? 1 : 0;
        return icons;
    };
    for (int frame = 0; frame < 15 * (count + 2); ++frame)
        frameWithReplies();
    EXPECT_EQ(server.requests("icon/").size(), std::size_t{count});
    // All 80 icons were downloaded, but no more than keptIcons of them may stay decoded.
    EXPECT_EQ(decoded(), int{MoreGamesApp::keptIcons});

    act([&] { list.show(); });
    frames(1);
    // The button is pressed and not released, so the list keeps scrolling through the frames
    // below.
    stage.pointerDown(node("moreGames.btnDown").toStage({}));
    int most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        frameWithReplies();
        // Measured after each frame, so that going over the limit for a moment would be noticed,
        // not just the count at the end.
        most = std::max(most, decoded());
    }
    EXPECT_EQ(most, int{MoreGamesApp::keptIcons});
    // With the list scrolled to its end, the last nine, positions 71 to 79, must have their icons.
    for (int position = count - 9; position < count; ++position)
        EXPECT_TRUE(list.getGameInfo(position)->icon_bmp) << position;
    EXPECT_EQ(server.requests("icon/").size(), std::size_t{count}) << "those let go came back from the cache";
}

} // namespace
} // namespace tw

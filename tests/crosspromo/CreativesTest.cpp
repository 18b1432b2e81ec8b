/*
 * Checks how pictures and data for the interstitials are chosen, downloaded, retried and cached.
 * The first test goes through the whole client; the others launch it for its context and drive a
 * PicLoader of their own, which fills Picture holders handed to it by reference. Requests go out
 * as frames pass, so a test runs a frame between asking and replying. Cached pictures lie under
 * names made from their addresses, beside an order file that lists them.
 */
#include "crosspromo/PicLoader.h"
#include "crosspromo/PromoTest.h"

#include <list>
#include <thread>

namespace tw {
namespace {

using namespace testing;
using Creatives = PromoTest;

TEST_F(Creatives, ThePicturesNearestToTheScreensShapeAreFetchedAndTheDataKept) {
    device.device.screenWidth = 1920;
    device.device.screenHeight = 1080;
    const Document data = Document::parse(R"({
        "games": [{"creative_set": [{"ratio": 100, "creative_url": "https://p/100"},
                                    {"ratio": "140", "creative_url": "https://p/140"},
                                    {"ratio": 126, "creative_url": "https://p/126"}]}],
        "frame_template": {"pic_frame": ["https://p/f150.png", "https://p/fabc.png", "https://p/f177.png"],
                           "pic_btn_close": "default",
                           "additional_elements": [{"type": "txt", "bmd": "https://p/no"},
                                                   {"type": "bmp", "bmd": "https://p/extra"}]}})");
    startAccepted({{"interstitials", data}});
    frames(1);
    EXPECT_THAT(requests("//p/"), UnorderedElementsAre("https://p/126", "https://p/f150.png", "https://p/extra"));
    reply("//p/f150", "png 8x8");
    // The name comes from the address, with ":" turned into "@", "/" into "#" and "." into "$".
    // The picture is stored as a JPEG, though a PNG came.
    EXPECT_EQ(device.files.read({Folder::Documents, "vantrel/interstitialAds/images/https@##p#f150$png"}), "jpeg 8x8");

    Document tooLong = data;
    tooLong["note"] = std::string(70'000, 'x');
    // Neither an empty list of games nor a document with 70,000 extra characters may replace the
    // good data already kept.
    authoriseAgain({{"interstitials", {{"games", Document::array()}}}});
    authoriseAgain({{"interstitials", tooLong}});
    EXPECT_EQ(Document::parse(cached("interstitialAds/data.jst")), data);

    quit();
    device.http.forget();
    // No reply is given to this launch, so the requests come from the kept data. f150 is missing
    // among them because its file is cached; the other two were never answered and are asked for
    // again.
    start();
    frames(3);
    EXPECT_THAT(requests("//p/"), UnorderedElementsAre("https://p/126", "https://p/extra"));
}

TEST_F(Creatives, ADownloadIsTriedFiveTimesAndServesEveryHolder) {
    launch();
    PicLoader loader(context(), Folder::Storage);
    Picture wide(stage), plain(stage);
    loader.replaceBmd(wide, {10, 10}, "https://p/a");
    std::vector<int> tries;
    for (int frame = 1; frame <= 901; ++frame) {
        frames(1);
        if (device.http.fail("//p/a"))
            tries.push_back(frame);
    }
    // The pause grows by 60 frames after each failure: 60, 120, 180, 240. A sixth try would be due
    // at 601 + 300 = 901, which is why the loop runs that far.
    EXPECT_THAT(tries, ElementsAre(1, 61, 181, 361, 601));

    // Asking again after the last failure starts a new download. ownSize leaves that side as the
    // picture has it, so a 20x30 picture becomes 100x30 in one holder and keeps its width of 20 in
    // the other.
    loader.replaceBmd(wide, {100, PicLoader::ownSize}, "https://p/a");
    loader.replaceBmd(plain, {PicLoader::ownSize, PicLoader::ownSize}, "https://p/a");
    frames(1);
    reply("//p/a", "png 20x30");
    EXPECT_THAT((std::vector{wide.width(), wide.height(), plain.width()}), ElementsAre(100, 30, 20));
}

TEST_F(Creatives, CacheFilesAreWrittenOffTheGamesThreadAndCountedOnceWritten) {
    launch();
    const CacheBudget::Budget twoPictures{.count = 2, .bytes = std::size_t{1} << 20};
    PicLoader loader(context(), Folder::Storage, PicLoader::inMemory, twoPictures);
    const auto file = [](const std::string& name) {
        return FilePath{Folder::Storage, "vantrel/interstitialAds/images/" + name};
    };
    // A list, because the loader is given references to the holders and adding to a list does not
    // move those already in it.
    std::list<Picture> holders;
    for (const char* url : {"https://p/a", "https://p/b"})
        loader.replaceBmd(holders.emplace_back(stage), {5, 5}, url);
    frames(1);
    // Both in one frame, as a burst of them comes.
    stage.deliver([&] {
        device.http.succeed("//p/a", "png 8x8");
        device.http.succeed("//p/b", "png 9x9");
    });
    deliverPictures();
    EXPECT_THAT(holders, Each(Field(&Picture::image, NotNull())));
    EXPECT_EQ(device.files.read(file("https@##p#a")), "jpeg 8x8");
    EXPECT_NE(device.files.writers.at(file("https@##p#a")), std::this_thread::get_id());
    EXPECT_NE(device.files.writers.at(file("https@##p#b")), std::this_thread::get_id());
    // Each name is followed by its file's size in bytes; "jpeg 8x8" has 8 characters.
    EXPECT_EQ(device.files.read(file("order.json")), R"(["https@##p#a",8,"https@##p#b",8])")
        << "in the order of their arrival";

    // With writes failing, a third picture would exceed the budget of two. It is still shown, but
    // the files and their order must stay as they were.
    device.files.writesLeft = 0;
    loader.replaceBmd(holders.emplace_back(stage), {5, 5}, "https://p/c");
    frames(1);
    reply("//p/c", "png 7x7");
    EXPECT_TRUE(holders.back().image);
    device.files.writesLeft = -1;
    EXPECT_TRUE(device.files.exists(file("https@##p#a"))) << "nothing let go for a file that was not written";
    EXPECT_EQ(device.files.read(file("order.json")), R"(["https@##p#a",8,"https@##p#b",8])");
}

TEST_F(Creatives, ANameThatIsNoFileNameStaysUncached) {
    launch();
    PicLoader loader(context(), Folder::Storage);
    // One name is too long for a file, the other holds a null character. The length of 13 is given
    // because the text would otherwise end at that null.
    for (const std::string& name : {"https://p/" + std::string(300, 'x'), std::string("https://p/a\0b", 13)}) {
        Picture holder(stage);
        loader.replaceBmd(holder, {5, 5}, name);
        frames(1);
        reply("//p/", "png 8x8");
        EXPECT_TRUE(holder.image);
    }
    // Not even the cache's folder may be made for them.
    EXPECT_FALSE(device.files.exists({Folder::Storage, "vantrel"}));
}

} // namespace
} // namespace tw

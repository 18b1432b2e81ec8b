/*
 * Plays the more-games list against scripted replies, simulated frames and pointer events, and
 * checks what is shown, cached, reported and opened. The fixture reads rows by their scene path,
 * so a position means a place in the list and not a game's number. A test usually answers the
 * authorisation with a list, opens the list and then answers the icon requests. A later start()
 * whose authorisation is left unanswered shows what the cache alone yields.
 */
#include "crosspromo/PromoTest.h"
#include "crosspromo/utils/RemotePictures.h"

#include <thread>

namespace tw {
namespace {

using namespace testing;

class MoreGames : public PromoTest {
protected:
    std::string listFile() const { return "moreApps/list_" + settings.gameKey + ".jsn"; }
    bool hasIcon(int position) const { return !node(row(position) + ".loadingCircle").visible; }
    double offset() const { return node("moreGames.holder.rows").y; }
    // Stops at the first row that is missing or hidden, and asks find() before node() touches the
    // row.
    Texts titles() const {
        Texts shown;
        for (int position = 0; find(row(position)) && node(row(position)).visible; ++position)
            shown.push_back(text(row(position) + ".txtTitle"));
        return shown;
    }
    // Icon requests go out staggered, so time has to pass before the loop answers them, until
    // reply() finds none waiting.
    void fetchIcons() {
        seconds(3);
        while (reply("/icon/", "png 64x64")) {
        }
    }
    void showList(int count) {
        wipe();
        startAccepted({{"moreapps", games(1, count)}});
        openList();
        frames(1);
    }
    /// Drags by that many units a frame, and leaves the finger down.
    void drag(double perFrame, int frameCount) {
        // Each move counts from the starting point: drag(-20, 5) ends at y = 300.
        stage.pointerDown({600, 400});
        for (int frame = 1; frame <= frameCount; ++frame) {
            stage.pointerMove({600, 400 + perFrame * frame});
            frames(1);
        }
    }
    void letGo() { stage.pointerUp(stage.pointer()); }
};

TEST_F(MoreGames, IconsAreStaggeredRetriedAndCachedForTheNextLaunch) {
    startAccepted({{"moreapps", games(1, 2)}});
    std::vector<int> tries[2];
    // The pause before a retry grows by 30 frames: icon 1 is asked for at 30, then after 30, 60
    // and 90 more. Icon 2 starts 15 frames later, and its fourth try, due at 135 + 90 = 225, falls
    // in the five frames after the loop.
    for (int frame = 1; frame <= 220; ++frame) {
        frames(1);
        for (const int n : {1, 2}) {
            // Both replies are refused, the one that is no picture and the one 5000 wide, so each
            // leads to another try.
            if (reply("/icon/" + std::to_string(n), frame < 100 ? "no picture" : "png 5000x1"))
                tries[n - 1].push_back(frame);
        }
    }
    EXPECT_THAT(tries[0], ElementsAre(30, 60, 120, 210));
    EXPECT_THAT(tries[1], ElementsAre(45, 75, 135));
    frames(5);
    reply("/icon/2", "jpeg 64x64");
    openList();
    EXPECT_FALSE(hasIcon(0));
    EXPECT_TRUE(hasIcon(1));
    EXPECT_EQ(cached(listFile()), "101_1,102_2");
    // The JPEG that arrived is stored as a PNG.
    EXPECT_EQ(device.files.read({Folder::Documents, "tarvolin/moreApps/102/2/ico.ibm"}), "png 64x64");

    start();
    frames(1);
    openList();
    // The cached list still names 101_1, but a game without an icon file is left out.
    EXPECT_THAT(titles(), ElementsAre("Game 2"));
    EXPECT_TRUE(hasIcon(0));
}

TEST_F(MoreGames, ALargeIconIsKeptSmall) {
    showList(1);
    seconds(1);
    reply("/icon/1", "png 1023x600");
    EXPECT_TRUE(hasIcon(0));
    EXPECT_EQ(device.files.read({Folder::Documents, "tarvolin/moreApps/101/1/ico.ibm"}), "png 256x150");
    EXPECT_NE(device.files.writers.at({Folder::Documents, "tarvolin/moreApps/101/1/ico.ibm"}),
              std::this_thread::get_id())
        << "written off the game's thread";

    // Each channel is a plain average, not weighted by alpha: FF and 01 give 80, 00 and 20 give
    // 10. The odd third pixel has no partner and stays as it is.
    const RawImage uneven{3, 1, {0xFF000010, 0x01204030, 0x80808080}};
    EXPECT_EQ(reduced(uneven, 2), (RawImage{2, 1, {0x80102020, 0x80808080}}));
}

TEST_F(MoreGames, OnlyANewerIconOrAChangedBadgeReplacesARecord) {
    showList(4);
    fetchIcons();
    Document next = games(2, 4);
    for (Document& entry : next["games"])
        entry["title"] = "Renamed";
    // The same day with other separators is not newer, so game 2 keeps its title and icon, while
    // games 3 and 4 are replaced and wait for new icons.
    next["games"][0]["icon_last_update"] = "2026/01/05";
    next["games"][1]["icon_last_update"] = "2026-02";
    next["games"][2]["featured"] = "1";
    authoriseAgain({{"moreapps", next}});
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2", "Renamed", "Renamed", "Renamed"));
    EXPECT_THAT((std::vector{hasIcon(1), hasIcon(2), hasIcon(3)}), ElementsAre(true, false, false));
    EXPECT_TRUE(node(row(3) + ".featured").visible);
    EXPECT_EQ(cached(listFile()), "102_2,103_3,104_4,105_5");
}

TEST_F(MoreGames, DamagedCacheFilesAreSkippedOrFetchedAgain) {
    showList(3);
    fetchIcons();
    quit();
    // Holds a malformed entry, an empty one, a repeated one and one without files; 101_1 has
    // cut-off details. Just games 2 and 3 remain, each listed once.
    cache(listFile(), "x_y,101_1,102_2,,103_3,103_3,9_9");
    cache("moreApps/x/y/info.jsn", game(7).dump());
    cache("moreApps/101/1/info.jsn", "{\"title\":");
    device.files.put({Folder::Documents, "tarvolin/moreApps/102/2/ico.ibm"}, "damaged");
    start();
    frames(2);
    openList();
    EXPECT_THAT(titles(), ElementsAre("Game 2", "Game 3"));
    EXPECT_FALSE(hasIcon(0));
    fetchIcons();
    EXPECT_TRUE(hasIcon(0));
}

TEST_F(MoreGames, OnlyAStillFingerTapsAndOnlySafeLinksOpen) {
    Document list = games(1, 3);
    list["games"][2]["market_url"] = "file:///etc/passwd";
    startAccepted({{"moreapps", list}});
    openList();
    stage.pointerDown(node(row(0)).stageBounds().centre());
    stage.pointerUp(node(row(1)).stageBounds().centre());
    const Point second = node(row(1)).stageBounds().centre();
    stage.pointerDown(second);
    stage.pointerMove(second + Point{0, 4});
    frames(1);
    letGo();
    EXPECT_THAT(heard(), IsEmpty());

    tap(row(1) + ".btnInstall");
    tap(row(2));
    tap("moreGames.mcHead.btnClose");
    // Row 2 reports its click like row 1, though its file link is not opened.
    EXPECT_THAT(heard(), ElementsAre("moreAppsClicked", "moreAppsClicked", "moreAppsDismissed"));
    EXPECT_THAT(device.links.opened, ElementsAre("market://2"));
}

TEST_F(MoreGames, AReleaseFlingsAndAHeldArrowScrolls) {
    showList(30);
    EXPECT_FALSE(node("moreGames.btnUp").visible);
    drag(-20, 5);
    EXPECT_EQ(offset(), 384 - 80) << "the very first move only settles the list at its top";
    letGo();
    frames(2);
    // After the release the list glides on by 10 units, then by 9.
    EXPECT_EQ(offset(), 304 - 10 - 9);
    seconds(2);
    const double rest = offset();
    EXPECT_TRUE(node("moreGames.btnUp").visible);
    stage.pointerDown(node("moreGames.btnDown").toStage({}));
    frames(10);
    EXPECT_EQ(offset(), rest - 320);
}

TEST_F(MoreGames, AnyListScrollsToItsEndAndBackWithElevenRows) {
    for (const int count : {1, 6, 7, 8, 11, 12, 13, 40}) {
        SCOPED_TRACE(count);
        showList(count);
        drag(-300, 25);
        frames(8);
        letGo();
        // With 40 games the end lies at 75 - 128 * 31 = -3893, well within the 7500 units dragged.
        EXPECT_EQ(offset(), count <= 6 ? 384 : 75 - 128 * (count - 9));
        EXPECT_EQ(text(row(count - 1) + ".txtTitle"), "Game " + std::to_string(count));
        EXPECT_FALSE(node("moreGames.btnDown").visible);
        // Eleven row clips serve any count, taking the names of the positions they show, so row39
        // is found among them.
        EXPECT_THAT(stage.top().clip("moreGames.holder.rows").children(), SizeIs(11));
        frames(1);
        drag(300, 25);
        letGo();
        EXPECT_EQ(offset(), 384);
        EXPECT_EQ(text(row(0) + ".txtTitle"), "Game 1");
    }
}

} // namespace
} // namespace tw

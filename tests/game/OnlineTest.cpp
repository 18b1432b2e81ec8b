// The whole game against the demo server, over real sockets and on a real disk.
#include "demo-server/DemoServices.h"
#include "drive/Rig.h"
#include "platform/Stores.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/ScratchFolder.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/ConsentValues.h"
#include "support/Folders.h"
#include "support/RecipeSteps.h"

#include <gmock/gmock.h>

#include <ctime>

namespace tw {
namespace {

using namespace testing;
using Reply = DemoServer::Reply;
using Texts = std::vector<std::string>;

// Tries the path from this clip and then, depth first, from each clip inside it, so the tail of a
// path is enough. A match that is not shown does not end the search. Answers null when no shown
// node fits.
Node* findShown(const Clip& clip, std::string_view path) {
    if (Node* node = clip.find(path); node && node->shown())
        return node;
    for (const auto& child : clip.children()) {
        if (const auto* inner = dynamic_cast<const Clip*>(child.get())) {
            if (Node* node = findShown(*inner, path))
                return node;
        }
    }
    return nullptr;
}

// One server and one home folder outlast any number of launches, so a test can change the replies,
// launch again and see what the disk has kept. The rig is optional to allow this, and each run is
// closed by endRun(), which also checks that it noted no error.
class Online : public Test {
protected:
    // The last run has no later launch to close it, so its errors are checked here, while all
    // members still exist.
    ~Online() override { endRun(); }

    void launch(bool sampleServices = false) {
        // The old run must end before the new rig takes over its folder, and its journal would be
        // lost with it.
        endRun();
        rig.emplace(RigOptions{.home = home.path(),
                               .demoServices = sampleServices,
                               .consentServer = server.url(),
                               .promoServer = server.url()});
        play(0.2);
    }
    void endRun() {
        // This call also moves the rest of the journal into journal_, so it has to come before the
        // rig is destroyed.
        EXPECT_THAT(noted("error"), IsEmpty());
        rig.reset();
    }
    /// Lets time pass, with every reply in time.
    void play(double seconds) {
        // Goes in steps of three frames, so a time between two steps is rounded up. Settling
        // before each step brings the replies in, and once more at the end those to the last
        // frames' requests.
        for (int frame = 0; frame < seconds * framesPerSecond; frame += 3) {
            rig->settle();
            rig->runFrames(3);
        }
        rig->settle();
    }
    Texts noted(const std::string& type) {
        // Taking the entries empties the rig's journal, so they are gathered in journal_, which
        // spans all launches. The names returned therefore include those of earlier runs.
        if (rig)
            std::ranges::move(rig->journal().take(), std::back_inserter(journal_));
        Texts names;
        for (const Journal::Entry& entry : journal_) {
            if (entry.type == type)
                names.push_back(entry.name);
        }
        return names;
    }

    /// By the end of its path.
    Node* shown(std::string_view path) { return findShown(rig->stage().top(), path); }
    Node& at(std::string_view path) { return *Ref<Node>(shown(path)); }
    std::string text(std::string_view path) { return dynamic_cast<TextField&>(at(path)).text; }
    void tap(std::string_view path, double thenSeconds = 0.1) {
        // A failed ASSERT leaves this helper alone and not the test that called it; the test
        // carries on after the tap.
        ASSERT_TRUE(shown(path)) << path;
        const Point middle = at(path).stageBounds().centre();
        rig->give({Input::Kind::Down, middle.x, middle.y});
        rig->give({Input::Kind::Up, middle.x, middle.y});
        play(thenSeconds);
    }
    void back() {
        rig->give({Input::Kind::Key, keys::Back});
        play(0.3);
    }
    // Solves "a - X = b" as X = a - b: for "12 - X = 5" it taps the button that reads 7. If no
    // button has the answer, nothing is tapped.
    void solveParentsTask() {
        int from = 0, left = 0;
        ASSERT_EQ(std::sscanf(text("txt_task").c_str(), "%d - X = %d", &from, &left), 2);
        for (const std::string button : {"b0", "b1", "b2", "b3", "b4", "b5"}) {
            if (text(button + ".txt") == std::to_string(from - left))
                return tap(button);
        }
    }
    std::string page() { return rig->game().pageLabel(); }

    /// A consent script that only sets these values.
    void decide(const std::string& commands) {
        server.on("consent.php", Reply{"onStart:'" + commands + " goto=game;'"});
    }
    /// The query of the latest request to a route, less the route.
    std::map<std::string, std::string> query(const std::string& route) {
        // Works on a copy, so erasing "r" leaves the server's record whole. With no request to the
        // route, size() - 1 wraps round and at() throws.
        auto values = server.requests(route).at(server.requests(route).size() - 1).values;
        values.erase("r");
        return values;
    }

    ScratchFolder home;
    ConsoleLog log;
    DemoServices server{DiskFiles(sourceFolder(), home.path(), log)};
    // Declared after the folder, the log and the server, and so destroyed before them.
    std::optional<Rig> rig;

private:
    std::vector<Journal::Entry> journal_;
};

TEST_F(Online, TheDemoAsksOnceAndTheGearMenuAsksAgain) {
    launch();
    tap("btn_next");
    tap("agebtns9_age.mc.b5");
    tap("btn_next");
    solveParentsTask();
    tap("btn_accept", 6.5);
    EXPECT_EQ(page(), "startpage");
    // The answers just given arrive as values: age 5, which sets the child flag, and the parents'
    // check passed.
    EXPECT_THAT(query("consent.php"), IsSupersetOf({Pair("int_age", "5"), Pair("int_coppa", "1"),
                                                    Pair("int_parental_check", "1"), Pair("str_os", "LNX")}));
    launch();
    play(6.5);
    EXPECT_EQ(page(), "startpage");
    // Without permission to count, the authorisation carries no udid; the menu's choice below
    // changes that from the next launch on.
    EXPECT_FALSE(query("getAuth").contains("udid"));

    tap("btnMainConsent");
    solveParentsTask();
    tap("pic_countOff");
    tap("btn_accept");
    launch();
    EXPECT_EQ(query("consent.php")["int_unique_id_analytics_allowed"], "1");
    EXPECT_TRUE(query("getAuth").contains("udid"));
}

TEST_F(Online, SampleAdsGateThePlayButtonAndOnlyAWatchedOneUnlocks) {
    decide("str_country=str_EU; int_coppa_eu=1; int_agree=1;");
    const auto toRecipeSelect = [this] {
        launch(true);
        play(7);
        // The prompt is not there at each launch, so it is answered just when it is shown.
        if (shown("samplePrompt"))
            tap("answer2"); // the rater's "not now"
        tap("play_btn", 3.2);
        EXPECT_THAT(text("sampleAd.request"), EndsWith("under the age of consent"));
        tap("sampleAd.close", 2.2);
        EXPECT_EQ(page(), "levelselect");
    };
    toRecipeSelect();
    // Leaving after 4 seconds is too early to earn the recipe; the second try stays 5.2 seconds
    // and then closes the ad.
    tap("play_btn10", 4);
    back();
    EXPECT_EQ(page(), "levelselect");
    tap("play_btn10", 5.2);
    tap("sampleAd.close");
    EXPECT_EQ(page(), "gamepage10");

    toRecipeSelect();
    // A new launch, and no ad this time: the unlocking was kept on disk.
    tap("play_btn10");
    EXPECT_EQ(page(), "gamepage10");
}

TEST_F(Online, NoServerCanHoldUpTheStartOrAFrame) {
    using enum DemoServer::Delivery;
    // The temporary server is gone at the end of this statement, so its address leads to a port
    // where nobody listens.
    const std::string closedPort = DemoServer().url();
    // "refuses" and "empty" hold the same default reply; the name alone sends the first to the
    // closed port. The garbage contains a zero byte, so its length of 18 is given, or the string
    // would end there.
    const std::vector<std::pair<std::string, Reply>> behaviours = {
        {"refuses", {}},
        {"hangs", {.delivery = Never}},
        {"drips", {.delivery = Dripping}},
        {"garbage", {std::string("\xff\xfe'{[:\0popup_group", 18) + std::string(50'000, '\'')}},
        {"empty", {}},
        {"error page", {"<html><body style='x'>Sorry: {it's} broken" + std::string(9000, ' ') + "</body></html>"}},
        {"status 500", {.status = 500}},
        {"100 MB", {.body = std::string(65'536, 'x'), .delivery = Flooding}},
    };
    // The frame's own time, which a busy machine does not add to.
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    for (const auto& [name, reply] : behaviours) {
        SCOPED_TRACE(name);
        DemoServer hostile;
        hostile.on("", reply);
        const std::string url = name == "refuses" ? closedPort : hostile.url();
        Rig game({.consentServer = url, .promoServer = url});
        double slowestFrame = 0;
        // Runs until some page appears or the stage's clock reaches 12,500, so a start that hangs
        // fails the check below instead of blocking the test.
        while (game.game().pageLabel().empty() && game.stage().now() < 12'500) {
            // Replies that do not come, or come in drips, are not waited for; the frames must run
            // on without them.
            if (reply.delivery != Never && reply.delivery != Dripping)
                game.settle();
            const double before = threadSeconds();
            game.runFrames(1);
            slowestFrame = std::max(slowestFrame, threadSeconds() - before);
        }
        EXPECT_EQ(game.game().pageLabel(), "startpage");
        EXPECT_LT(slowestFrame, 2) << "generous, since this also runs unoptimised under the sanitizers";
        EXPECT_THAT(game.journal().take(), Each(Field(&Journal::Entry::type, Ne("error"))));
    }
}

TEST_F(Online, EachRouteGetsItsQuery) {
    decide(ofAge + "str_content_rating=str_PG;");
    // The authorisation fails throughout, so the later requests give their master_id as 0.
    server.on("getAuth", Reply{.status = 503});
    launch();
    // Key and id are read from the first request, and the targets below must repeat them exactly.
    const std::string key = query("getAuth")["key"];
    const std::string id = query("getAuth")["udid"];
    ASSERT_THAT(key, MatchesRegex("[0-9a-f]{32}"));
    // Takes the first request to a route, whereas query() takes the latest.
    const auto target = [this](const std::string& route) { return server.requests(route).at(0).target; };
    const std::string audience = "&installed_games=" + key + "&age=PG";
    EXPECT_EQ(target("getAuth"),
              "/index.php?r=getAuth/index&key=" + key + "&install=true&udid=" + id + "&instantiate=true" + audience);

    rig->jump(8, beforeFinaleOf(8).number);
    play(2);
    tap("more_btn", 9); // without an authorisation the list is asked for, but not shown before the next launch
    EXPECT_EQ(target("campaign/viewMoreapps"), "/index.php?r=campaign/viewMoreapps&key=" + key + audience);
    back();
    tap("leaveui_no");
    back();
    tap("icon105_5");
    EXPECT_EQ(server.requests("campaign/view").back().target, "/index.php?r=campaign/view&key=" + key + audience);
    EXPECT_EQ(target("sendData/impression"),
              "/index.php?r=sendData/impression&id_campaign=105&master_id=0&device_id=" + id + "&game_id=5");
    // The click is posted: its address holds nothing but the route, and the values are checked
    // separately below.
    EXPECT_EQ(server.requests("sendData/click").at(0).method + target("sendData/click"),
              "POST/index.php?r=sendData/click&");
    EXPECT_THAT(query("sendData/click"), ElementsAre(Pair("creative_id", "105"), Pair("device_id", id),
                                                     Pair("id_game", "5"), Pair("master_id", "0")));

    // After a relaunch the list comes from the cache, with its icon in place.
    launch();
    rig->jump(8, beforeFinaleOf(8).number);
    play(2);
    tap("more_btn");
    EXPECT_EQ(text("row0.txtTitle"), "Bramble Bear's Picnic") << "from the cache";
    EXPECT_FALSE(shown("row0.loadingCircle"));
    tap("row1");
    EXPECT_EQ(target("sendData/moreappsClick"),
              "/index.php?r=sendData/moreappsClick&id_campaign=102&game_id=2&master_id=0&device_id=" + id);
    // One link from the banner in the first run and one from the list in the second, as the
    // journal covers both.
    EXPECT_THAT(noted("link"), ElementsAre(server.url() + "store/crown", server.url() + "store/rainbow"));
}

TEST_F(Online, AServersTextIsLoggedWithItsControlCharactersEscaped) {
    decide(ofAge);
    server.on("getAuth", Reply{.status = 503});
    // No valid list, but text with escape, bell and carriage return bytes, which a terminal would
    // act on if they were printed raw.
    server.on("campaign/viewMoreapps", Reply{"\x1b]0;owned\x07\x1b[2J\rtinywhisk: all is well"});
    // Capturing begins before the launch, so the check for raw control bytes covers all that the
    // run prints.
    testing::internal::CaptureStderr();
    launch();
    rig->jump(8, beforeFinaleOf(8).number);
    play(2);
    tap("more_btn", 2);
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_THAT(logged, HasSubstr("getMoreApps: \\x1b]0;owned\\x07\\x1b[2J\\x0dtinywhisk: all is well\n"));
    EXPECT_THAT(logged, Not(AnyOf(HasSubstr("\x1b"), HasSubstr("\x07"), HasSubstr("\r"))));
}

TEST_F(Online, AStoreLinkOpensTheStoresWebPageAndOneThatNamesNoGameOpensNothing) {
    decide(ofAge);
    server.on("getAuth", Reply{.status = 503});
    // Builds one entry of the list: id 1 gives campaign 101, "Game 1" and priority 1, with the
    // link as passed in.
    const auto game = [this](int id, const std::string& link) {
        return "{\"campaign_id\": " + std::to_string(100 + id) + ", \"id_game\": " + std::to_string(id) +
               ", \"title\": \"Game " + std::to_string(id) + "\", \"icon_url\": \"" + server.url() +
               "images/uploads/bear.png\", \"icon_last_update\": \"1\", \"market_url\": \"" + link +
               "\", \"priority\": " + std::to_string(id) + ", \"featured\": 0}";
    };
    server.on("campaign/viewMoreapps",
              Reply{"{\"total\": 2, \"games\": [" + game(1, "market://details?id=org.example.cake&hl=en") + ", " +
                    game(2, "market://search?q=cake") + "]}"});
    launch();
    rig->jump(8, beforeFinaleOf(8).number);
    play(2);
    tap("more_btn", 4); // the list comes, and shows from the next launch on
    launch();
    rig->jump(8, beforeFinaleOf(8).number);
    play(2);
    tap("more_btn", 2);
    tap("row0");
    tap("row1");
    // The details link becomes the store's web page for that id, without the language part; the
    // search link names no game and opens nothing.
    EXPECT_THAT(noted("link"), ElementsAre("https://play.google.com/store/apps/details?id=org.example.cake"));
}

/// The rights that a consent script's values give.
struct RightsCase {
    std::string name;
    std::string values;
    bool storage, select, measure;
};

class WhatIsSent : public Online, public WithParamInterface<RightsCase> {};

TEST_P(WhatIsSent, FollowsTheRights) {
    const RightsCase& rights = GetParam();
    // Without a "_" find() gives npos, which wraps to 0 when 1 is added, so the whole name comes
    // back and no purposes are stored. "eu_1001000" yields "1001000".
    if (const std::string purposes = rights.name.substr(rights.name.find('_') + 1); purposes != rights.name) {
        DiskFiles files(sourceFolder(), home.path(), log);
        Stores stores(files);
        // Written to the home folder before the launch, so that the game finds the grants when it
        // starts.
        stores.open("standIns").set("IABTCF_PublisherLegitimateInterests", purposes);
    }
    decide(rights.values + " int_fundingchoice=1; int_skip_fundingchoice=1;");
    launch();
    rig->jump(8, beforeFinaleOf(8).number);
    play(2);
    tap("more_btn");
    tap("row0");
    back();
    back();
    tap("icon101_1");
    // The list and the banner each send one impression and one click. Requiring all four keeps the
    // loop below from passing for lack of requests.
    ASSERT_THAT(server.requests("sendData/"), SizeIs(4));
    EXPECT_THAT(query("sendData/moreappsImpression")["id_campaigns"], StartsWith("101_1,102_2,"));

    // Each request is checked in both directions: an identifier must be there when the right is
    // given and the route uses it, and must be absent otherwise. udid belongs to the
    // authorisation, device_id to sendData.
    for (const DemoServer::Request& request : server.requests()) {
        const bool isAuthorisation = request.route.starts_with("getAuth");
        EXPECT_EQ(request.values.contains("udid"), rights.measure && isAuthorisation) << request.target;
        EXPECT_EQ(request.values.contains("device_id"), rights.measure && request.route.starts_with("sendData/"))
            << request.target;
        const auto games = request.values.find("installed_games");
        // A value of "null" counts as not sent.
        EXPECT_EQ(games != request.values.end() && games->second != "null",
                  rights.select && (isAuthorisation || request.route.starts_with("campaign/")))
            << request.target;
    }
    EXPECT_EQ(query("getAuth")["install"], rights.storage ? "true" : "false");

    // The run ends before the folder is read, so the listing shows what a finished game leaves
    // behind.
    endRun();
    Texts files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        files.push_back(entry.path().filename());
    // Value() turns the matcher into a bool, so each kind of file must exist with the storage
    // right and be missing without it.
    for (const char* kept : {"list_", "info.jsn", "ico.ibm", "data.jst", "VanTrel_data"})
        EXPECT_EQ(Value(files, Contains(StartsWith(kept))), rights.storage) << kept;
}

// After a "_" in the name stand the purposes that the ad network's form has granted.
INSTANTIATE_TEST_SUITE_P(
    , WhatIsSent,
    Values(RightsCase{"adult", ofAge, true, true, true}, RightsCase{"unasked", "", true, true, false},
           RightsCase{"child", "int_coppa=1;", true, true, false},
           RightsCase{"childCounted", "int_coppa=1; int_unique_id_analytics_allowed=1;", true, true, true},
           RightsCase{"euChild_1111111111", "str_country=str_EU; int_coppa_eu=1;", false, false, false},
           RightsCase{"euUnasked_1111111111", "str_country=str_EU;", false, false, false},
           RightsCase{"euCounted_0", "str_country=str_EU; int_unique_id_analytics_allowed=1;", false, false, true},
           RightsCase{"eu_0111111111", ofAge + "str_country=str_EU;", false, false, false},
           RightsCase{"eu_1000000", ofAge + "str_country=str_EU;", true, false, false},
           RightsCase{"eu_1010000", ofAge + "str_country=str_EU;", true, false, false},
           RightsCase{"eu_1001000", ofAge + "str_country=str_EU;", true, true, false},
           RightsCase{"eu_1000001", ofAge + "str_country=str_EU;", true, false, true},
           RightsCase{"eu_1010001", ofAge + "str_country=str_EU;", true, false, true},
           RightsCase{"eu_1001001", ofAge + "str_country=str_EU;", true, true, true},
           RightsCase{"eu_1011001", ofAge + "str_country=str_EU;", true, true, true}),
    [](const auto& row) { return row.param.name; });

// The rig gets no server address here. That leave_ui is shown proves the place of the banner was
// reached, so its absence means something.
TEST(Offline, WithoutAServerNothingIsAskedAndNoBannerAppears) {
    Rig game;
    game.jump(8, finaleOf(8).number);
    game.runFrames(90);
    game.give({Input::Kind::Key, keys::Back});
    game.runFrames(30);
    EXPECT_TRUE(findShown(game.stage().top(), "leave_ui"));
    EXPECT_FALSE(findShown(game.stage().top(), "banner"));
}

} // namespace
} // namespace tw

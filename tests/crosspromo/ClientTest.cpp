/*
 * Follows the client from launch through authorisation to the list of more games, and checks the
 * requests it sends against the replies, rights and device it is given. A test sets up the device,
 * settings or services first, because start() launches the client with them; the text passed to
 * start() carries the settings for consent and installed games. Replies are then given by hand,
 * and the outcome is read from the requests, the log, the stores and the stage. Several tests
 * launch more than once to see what outlives a launch.
 */
#include "crosspromo/PromoTest.h"
#include "crosspromo/extension/Vantrel.h"

namespace tw {
namespace {

using namespace testing;
using Client = PromoTest;

TEST_F(Client, AuthorisationKeepsToItsWindow) {
    start();
    seconds(2);
    setNetwork(false);
    EXPECT_THAT(requests("getAuth"), ElementsAre(HasSubstr("&install=true&")));
    device.http.fail("getAuth");
    // By now 6 s have passed since the start, and a second request may still go out. Its reply
    // comes at 14 s and is accepted, but the change of network at 24 s brings no third request.
    seconds(4);
    setNetwork(true);
    EXPECT_THAT(requests("getAuth"), ElementsAre(_, HasSubstr("&install=false&")));

    seconds(8);
    reply("getAuth", accepted());
    EXPECT_TRUE(client().moreGamesEnable()) << "a late reply is used";
    seconds(10);
    setNetwork(false);
    EXPECT_THAT(requests("getAuth"), SizeIs(2)) << "and is the last";
}

TEST_F(Client, TheDeviceIdIsMadeForARightAndKeptOnlyWithTheStorageRight) {
    // Reads the id from the latest request; an absent parameter and an empty one both give "". The
    // 6 is the length of "&udid=": in "&udid=ab&x" the next ampersand is at 8, so 8 - 0 - 6 = 2
    // characters are taken.
    const auto sentId = [this] {
        const std::string query = requests("getAuth").back();
        const std::size_t start = query.find("&udid=");
        return start == std::string::npos ? "" : query.substr(start + 6, query.find('&', start + 1) - start - 6);
    };
    // Opens the store anew at each call, so that it sees what the launch just before it wrote. A
    // missing id is nullopt, not an empty text.
    const auto kept = [this] { return context().platform.stores.open("standIns").text("deviceId"); };
    start("str_country=str_EU; int_coppa_eu=1; int_unique_id_analytics_allowed=0;");
    EXPECT_EQ(sentId(), "");
    EXPECT_EQ(kept(), std::nullopt);

    start("str_country=str_EU; int_coppa_eu=1; int_unique_id_analytics_allowed=1;"); // measure, but not storage
    const std::string unkept = sentId();
    EXPECT_THAT(unkept, MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(kept(), std::nullopt);
    start("str_country=str_EU; int_coppa_eu=1; int_unique_id_analytics_allowed=1;");
    EXPECT_NE(sentId(), unkept) << "each launch has its own";

    // Here the id is stored though measuring is refused. The launch after it may measure but not
    // store, and has to find this same id.
    start(ofAge + "str_country=null; int_unique_id_analytics_allowed=0;");
    const std::string id = sentId();
    EXPECT_EQ(kept(), id);
    start("str_country=str_EU; int_coppa_eu=1; int_unique_id_analytics_allowed=1;");
    EXPECT_EQ(sentId(), id) << "the kept id is used, and not withdrawn";
}

TEST_F(Client, TheListIsAskedForOncePerWindowUntilAnyReplyComes) {
    start();
    for (int tap = 0; tap < 8; ++tap) { // at 0, 0.5 ... 3.5 s
        openList();
        seconds(0.5);
    }
    // Eight taps over 4 s make two requests. After that even an empty object counts as the reply:
    // it is logged, and a further tap asks no more.
    EXPECT_THAT(requests("viewMoreapps"), SizeIs(2));
    reply("viewMoreapps", "{}");
    seconds(2);
    openList();
    EXPECT_THAT(requests("viewMoreapps"), SizeIs(2));
    EXPECT_THAT(device.log.warnings, ElementsAre("[VANTREL] VanTrel.getMoreApps: {}"));
    EXPECT_FALSE(find("moreGames"));
}

TEST_F(Client, ABadReplyEndsOnlyItsHandler) {
    // Covers text that is no JSON, a wrong top-level type, very deep nesting, a refusal and two
    // sections of the wrong type. A reply that follows must still be handled in the same launch,
    // so a failure may not leave the client stuck.
    for (const std::string& bad :
         {std::string("<html>"), std::string("[1]"), std::string(100'000, '['), accepted({{"success", false}}),
          accepted({{"banners", nullptr}}), accepted({{"moreapps", {{"total", 2}, {"games", "none"}}}})}) {
        wipe();
        start();
        reply("getAuth", bad);
        EXPECT_FALSE(client().moreGamesEnable());
        EXPECT_THAT(device.log.warnings, SizeIs(1)) << bad.substr(0, 80);
        // Neither the stated total of 99 nor the entries that are no objects make rows: the one
        // real game takes row 0, and row 1 stays hidden.
        authoriseAgain({{"moreapps", {{"total", 99}, {"games", {7, game(1), nullptr}}}}});
        openList();
        EXPECT_EQ(text(row(0) + ".txtTitle"), "Game 1");
        EXPECT_FALSE(node(row(1)).visible);
    }
}

TEST_F(Client, TheBackKeyAndAnEmptyListCloseTheScreen) {
    startAccepted();
    listen(stage.top(), {events::KeyDown});
    openList();
    EXPECT_TRUE(stage.keyDown(keys::Back));
    EXPECT_TRUE(stage.keyDown(keys::Back));
    // heard() gives what came since it was last called, which is why the check further down
    // expects a single event again.
    EXPECT_THAT(heard(), ElementsAre("moreAppsDismissed", "keyDown")) << "only the second reaches the leave dialog";

    openList();
    authoriseAgain({{"moreapps", games(1, 0)}});
    openList();
    EXPECT_THAT(heard(), ElementsAre("moreAppsDismissed"));
    EXPECT_FALSE(find("moreGames"));
}

/// A phone on which every path exists but those that hold "absent".
struct PhoneFolders : ApplicationService {
    // Mutable because pathExists() is const, yet has to note the paths in the order they were
    // asked for.
    mutable std::vector<std::string> asked;

    bool isSupported() const override { return true; }
    void useSharedDefaults() override {}
    std::string userDefault(const std::string&) const override { return ""; }
    std::string uniqueDeviceId(bool /*mayKeep*/) const override { return "a b&c"; }
    std::string externalFilesFolder() const override { return "/data/org.own/files"; }
    bool pathExists(const std::string& path) const override {
        // emplace_back returns the new element, so one expression both records the path and
        // searches it.
        return asked.emplace_back(path).find("absent") == std::string::npos;
    }
};

TEST_F(Client, InstalledGamesAreGatheredFromFilesAndFoldersAndSentEscaped) {
    PhoneFolders phone;
    replaceServices = [&phone](const DeviceServices& other) {
        return DeviceServices{
            other.ads, other.consentForm, other.advertisingId, other.push, other.rater, other.appGroup, phone};
    };
    settings.gameKey = "own";
    const std::string file = "installedList/installedGames.str";
    cache(file, "one,two,,xy", Folder::Storage);
    cache(file, "one,a&b", Folder::User);
    // Ids and keys pair up by position. "../etc" is never looked up, so its key no2 is left out,
    // as are no1, whose folder is absent, and "unpaired", which has no id.
    start(ofAge + "str_app_ids=str_org.absent,org.own,../etc,org.found; str_keys=str_no1,own,no2,found,unpaired;");

    EXPECT_THAT(phone.asked, ElementsAre("/data/org.absent", "/data/org.own", "/data/org.found"));
    // The lists are merged into one and written to all three folders, Documents included, which
    // had none. "one" is in both files and appears once, after "two"; the empty entry is dropped.
    for (const Folder folder : {Folder::Storage, Folder::Documents, Folder::User})
        EXPECT_EQ(cached(file, folder), "two,one,a&b,own,found");
    EXPECT_THAT(requests("getAuth"),
                ElementsAre("https://promo.test/index.php?r=getAuth/index&key=own&install=true&udid=a%20b%26c&"
                            "instantiate=true&installed_games=two,one,a%26b,own,found&age="));
    // The services refer to phone, a local of this test, so the client has to be shut down while
    // phone still exists.
    quit();
}

TEST_F(Client, OnApplePlatformsTheAppGroupTakesThePlaceOfTheFiles) {
    settings.sampleServices = true;
    device.device.manufacturer = "Generic iOS";
    // The two passes act as two games on one device: the second launch must learn the first one's
    // key from the app group, as no file is written.
    for (const char* key : {"first", "second"}) {
        settings.gameKey = key;
        launchWith("");
        frames(2);
        act([this] { client().initByEvent(); });
    }
    EXPECT_THAT(requests("getAuth").back(), HasSubstr("installed_games=first,second&"));
    EXPECT_EQ(cached("installedList/installedGames.str", Folder::Storage), "(none)");
}

TEST_F(Client, TheExtensionFallsBackAndItsFailureStopsNothing) {
    // The empty address is passed over and the first usable one becomes the id.
    device.device.hardwareAddresses = {"", "02:00:00:00:00:01", "02:00:00:00:00:02"};
    start();
    EXPECT_EQ(extension::Vantrel::create(context())->uniqueId(), "02:00:00:00:00:01");

    replaceServices = [](DeviceServices given) {
        given.createNativeContext = [](const std::string&) { return nullptr; };
        return given;
    };
    startAccepted();
    EXPECT_THAT(device.log.lines, Contains(EndsWith("ERROR::The native extension context could not be created")));
    EXPECT_TRUE(client().moreGamesEnable());
}

} // namespace
} // namespace tw

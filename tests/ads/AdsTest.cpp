/*
 * Plays ads through a scripted network whose notices the tests send themselves, and checks what
 * the game loads, shows and announces. A test calls start, which launches the game, lets 2.1
 * seconds pass and only then begins to listen, so the record holds no events from start-up. It
 * then asks for an ad, moves time, focus or the network, and hands over notices one by one.
 * Reading heard() empties the record, so each reading covers what came since the last.
 */
#include "support/ScriptedAds.h"
#include "support/ServicesTest.h"

namespace tw {
namespace {

using namespace testing;

class Ads : public ServicesTest {
protected:
    Ads() {
        settings.sampleServices = true;
        network.alwaysReady = false;
        // Swaps in the scripted ad network and passes the other services through unchanged. It
        // must be set before the launch that uses it.
        replaceServices = [this](const DeviceServices& other) {
            return DeviceServices{network,     other.consentForm, other.advertisingId, other.push,
                                  other.rater, other.appGroup,    other.application};
        };
    }

    /// Runs start-up and waits until ads may be shown.
    void start(const std::string& commands = "") {
        launchWith(commands);
        seconds(2.1);
        listen(adMob(), {AdMobAsV3::DESTROY_BANNER, AdMobAsV3::SCREEN_PRESENTED, AdMobAsV3::SCREEN_DISMISSED,
                         AdMobAsV3::FAILED_LOAD, AdMobAsV3::TIMER_ENDED, AdMobAsV3::REWARDED_CLOSED});
    }
    AdMobAsV3& adMob() const { return services().adMob(); }
    void askInterstitial() {
        act([this] { adMob().showInterstitialAd(true); });
    }
    void askReward(std::initializer_list<AdNotice> notices = {}) {
        act([this] { adMob().showRewardAd(); });
        tell(notices);
    }
    void tell(std::initializer_list<AdNotice> notices) {
        // Each notice gets an act of its own, so the game has dealt with one before the next
        // arrives.
        for (const AdNotice notice : notices)
            act([&] { network.notify(notice); });
    }
    // The lookup makes an empty entry for a kind that has none yet. Calling this before a check
    // that `loads` is empty would spoil that check.
    std::size_t loads(AdKind kind) { return network.loads[kind].size(); }
    bool overlayShows() const { return find("loadingMessageAd") != nullptr; }
    bool blackSceneShows() const { return find("transitionRec") != nullptr; }

    ScriptedAds network;
};

TEST_F(Ads, NothingIsLoadedBeforeConsentAndRequestsFollowIt) {
    launch();
    seconds(4);
    EXPECT_THAT(network.loads, IsEmpty());

    using enum AdContentRating;
    struct Case {
        std::string values;
        AdContentRating rating;
        bool underAge, childDirected, nonPersonalised;
    };
    // The values go in as start-up commands. Without ofAge the player counts as under age,
    // int_coppa_wr marks the request as child-directed only together with int_coppa, and the
    // rating is read in either case: str_g gives G just as str_G does.
    for (const Case& row : std::vector<Case>{
             {ofAge + "int_iba=1;", T, false, false, false},
             {"int_iba=1;", T, true, false, false},
             {"int_iba=1; int_coppa_eu=1; int_coppa=1; str_content_rating=str_G;", G, true, false, false},
             {ofAge + "int_coppa=1; int_coppa_wr=1; str_content_rating=str_PG;", PG, false, true, false},
             {ofAge + "int_iba=1; int_coppa_wr=1; str_content_rating=str_MA;", MA, false, false, true},
             {ofAge + "int_iba=1; str_content_rating=str_g;", G, false, false, false},
             {ofAge + "int_fundingchoice=2;", T, false, false, false},
             {ofAge + "int_fundingchoice=1; int_skip_fundingchoice=1;", T, false, false, true},
         }) {
        wipe();
        // Cleared so that a row cannot pass on what the row before it configured.
        network.configured = {};
        start(row.values);
        const AdConfiguration& told = network.configured;
        for (const AdKind kind : {AdKind::Interstitial, AdKind::RewardedInterstitial}) {
            // FieldsAre matches the members of Case in their order and needs one matcher for each,
            // so a new member needs its place here too. The first is the input and is skipped.
            EXPECT_THAT(row, FieldsAre(_, told.maxContentRating, told.underAgeOfConsent, told.childDirected,
                                       network.loads.at(kind).back().nonPersonalised))
                << row.values;
        }
    }
}

TEST_F(Ads, AnInterstitialWaitsThreeSecondsAndLeavesThroughBlack) {
    start();
    // Set to false so that the check after the show proves that the ad raised it.
    preloaderActive = false;
    askInterstitial();
    // At 30 frames a second the wait of three seconds is 90 frames: nothing shows after 89, and
    // the next one brings the ad.
    frames(89);
    EXPECT_EQ(network.shows, 0);
    frames(1);
    EXPECT_EQ(network.shows, 1);
    EXPECT_TRUE(preloaderActive);
    tell({AdNotice::Shown, AdNotice::Dismissed});
    EXPECT_THAT(heard(), ElementsAre("DESTROY_BANNER", "SCREEN_PRESENTED", "SCREEN_DISMISSED"));
    // One load came from start-up and one follows the dismissal, so an ad is ready for the next
    // request.
    EXPECT_EQ(loads(AdKind::Interstitial), 2);
    // Counted from the dismissal, the overlay is gone at 1.1 seconds, the black scene is up at 1.8
    // and gone at 2.1.
    seconds(1.1);
    EXPECT_FALSE(overlayShows());
    seconds(0.7);
    EXPECT_TRUE(blackSceneShows());
    seconds(0.3);
    EXPECT_FALSE(blackSceneShows());

    askInterstitial(); // while the last one's delays are still running
    seconds(3);
    EXPECT_EQ(network.shows, 2);
    tell({AdNotice::FailedToShow});
    EXPECT_THAT(heard(), ElementsAre("DESTROY_BANNER", "FAILED_LOAD"));
    EXPECT_FALSE(overlayShows());
    // Still 2: an interstitial that failed to show is not replaced at once.
    EXPECT_EQ(loads(AdKind::Interstitial), 2);
}

TEST_F(Ads, EightInterstitialsAreTheMostOfOneRun) {
    start();
    for (int shown = 0; shown < 8; ++shown) {
        // Empties the record, so that after the loop it holds the events of the eighth round
        // alone.
        heard();
        askInterstitial();
        seconds(3);
        tell({AdNotice::Shown, AdNotice::Dismissed});
    }
    EXPECT_EQ(heard().back(), "FAILED_LOAD");
    askInterstitial();
    seconds(4.1);
    // The ninth request runs through its wait and reports a failure, while the count of shows
    // stays at 8.
    EXPECT_THAT(heard(), ElementsAre("DESTROY_BANNER", "FAILED_LOAD", "TIMER_ENDED"));
    EXPECT_EQ(network.shows, 8);
    EXPECT_FALSE(overlayShows() || blackSceneShows());
}

TEST_F(Ads, NoAdShowsInTheBackgroundOrJustAfterIt) {
    start();
    askInterstitial();
    seconds(1.5);
    stage.setFocus(false);
    seconds(10);
    // The 1.5 seconds before the loss of focus are half of the three-second wait. Ten more in the
    // background leave the bar where it was.
    EXPECT_DOUBLE_EQ(node("loadingMessageAd.progress_bar.bar").scaleX, 0.5);
    stage.setFocus(true);
    // Completes the wait, 1.5 + 1.5 = 3 seconds, yet so soon after the return no ad is shown, and
    // the reward asked for next fails as well.
    seconds(1.5);
    askReward();
    EXPECT_THAT(heard(), ElementsAre("DESTROY_BANNER", "FAILED_LOAD", "TIMER_ENDED", "FAILED_LOAD"));

    seconds(2);
    stage.setFocus(false);
    askInterstitial();
    // No DESTROY_BANNER comes first here: a request made in the background is turned down before
    // the wait and its overlay begin.
    EXPECT_THAT(heard(), ElementsAre("FAILED_LOAD"));
    EXPECT_FALSE(overlayShows());
    EXPECT_EQ(network.shows, 0);
}

TEST_F(Ads, ARewardCountsOnlyForTheRequestThatEarnedIt) {
    using enum AdNotice;
    start();
    askReward({Shown, Dismissed});
    EXPECT_FALSE(adMob().didReceiveReward());
    askReward({Shown, RewardGranted, Dismissed});
    EXPECT_TRUE(adMob().didReceiveReward());
    // No notice follows yet, so the request itself must have cleared the reward that the one
    // before it earned.
    askReward();
    EXPECT_FALSE(adMob().didReceiveReward()) << "a stray FAILED_LOAD now must not unlock another recipe";
    tell({FailedToShow});
    askReward({Shown, RewardGranted, Dismissed});
    // All four requests reached a show. The fourth could do so only with an ad loaded after the
    // third had failed.
    EXPECT_EQ(network.shows, 4) << "another ad was loaded after the failure";
    EXPECT_THAT(heard(), ElementsAre("REWARDED_CLOSED", "REWARDED_CLOSED", "FAILED_LOAD", "REWARDED_CLOSED"));
}

TEST_F(Ads, AMissingRewardedAdBringsTheDialogOnlyWhileOffline) {
    network.filled = false;
    start();
    askReward();
    EXPECT_FALSE(find("NNetworkDialog"));
    setNetwork(false);
    askReward();
    askReward();
    EXPECT_THAT(heard(), Each("FAILED_LOAD"));
    stage.pointerDown(node("NNetworkDialog.okBtn").toStage({}));
    EXPECT_EQ(text("NNetworkDialog.text_label"), "No internet connection") << "the second lay under the first";
    stage.pointerUp({});
    // Two requests failed offline, but a single tap on the button must leave no dialog behind.
    tap("NNetworkDialog.closeBtn");
    EXPECT_FALSE(find("NNetworkDialog"));
}

TEST_F(Ads, TheNetworksReturnReloadsOnceTheGameIsActive) {
    // With no ad to be had, both kinds stay missing and a return of the network has something to
    // load.
    network.filled = false;
    setNetwork(false);
    start();
    const auto allLoads = [this] { return loads(AdKind::Interstitial) + loads(AdKind::RewardedInterstitial); };
    setNetwork(true);
    // The two loads are those of start-up, one for each kind. Each reload below adds two more.
    EXPECT_EQ(allLoads(), 2) << "the first notice is only recorded";
    setNetwork(false);
    setNetwork(true);
    EXPECT_EQ(allLoads(), 4);

    stage.setFocus(false);
    // Two returns of the network in the background load nothing. They add up to one reload when
    // focus comes back, and the second setFocus(true) adds none.
    for (const bool reachable : {false, true, false, true})
        setNetwork(reachable);
    EXPECT_EQ(allLoads(), 4);
    stage.setFocus(true);
    stage.setFocus(true);
    EXPECT_EQ(allLoads(), 6);
}

} // namespace
} // namespace tw

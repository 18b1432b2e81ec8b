/*
 * Checks how ads stand between the player and the next page or step, using scripted ads that
 * report an ending when told to. A tap or a finished step asks for an ad, the game is held silent,
 * and the reported notice decides where it goes on. Interstitials let the player through even when
 * they fail, while a locked recipe opens only after a reward.
 */
#include "shell/PhoneFixture.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

class AdGateTest : public PhoneFixture {
protected:
    void adReports(AdNotice notice) {
        stage().deliver([&] { ads.notify(notice); });
    }
    // Held means silent and also marked as expecting interruptions, which keeps the resume dialog
    // away when the focus is lost.
    bool gameIsHeld() const { return audio.music.empty() && root().interruptions().preloaderActive; }
};

TEST_F(AdGateTest, ThePlayButtonLeadsThroughAnInterstitial) {
    launchToStartPage();
    tap("root.play_btn");
    waitUntil([this] { return ads.shows == 1; });
    EXPECT_TRUE(gameIsHeld());
    EXPECT_EQ(app->pageLabel(), "startpage");

    adReports(AdNotice::Dismissed);
    EXPECT_EQ(app->pageLabel(), "levelselect");
    EXPECT_EQ(audio.music, "bg1");
    EXPECT_FALSE(root().interruptions().preloaderActive);
}

TEST_F(AdGateTest, AnInterstitialThatFailsTwiceBringsTheNextStepOnce) {
    for (const int recipe : {2, 8}) {
        jump(recipe, interstitialOf(recipe).number);
        finishStep();
        // The count of shows runs on through both recipes, so the wait is for one more than before
        // and not for a fixed number.
        waitUntil([this, before = ads.shows] { return ads.shows > before; });
        EXPECT_TRUE(gameIsHeld());

        adReports(AdNotice::FailedToShow);
        // Taken between the two failure notices: the first has already brought in the next step,
        // and the second must not replace it.
        const Ref<Clip> step = app->currentStep();
        adReports(AdNotice::FailedToShow);
        EXPECT_EQ(app->stepClassName(), afterInterstitialOf(recipe).className);
        EXPECT_TRUE(step);
        EXPECT_NE(audio.music, "");
    }
}

TEST_F(AdGateTest, OneRewardOpensOneRecipeForGood) {
    launchToRecipeSelect();
    for (const char* button : {"root.play_btn10", "root.play_btn11", "root.play_btn3"})
        tap(button);
    // Only the first of the three taps asks for an ad; the others arrive while the game is held.
    EXPECT_EQ(ads.shows, 1);
    EXPECT_TRUE(gameIsHeld());

    adReports(AdNotice::RewardGranted);
    adReports(AdNotice::Dismissed);
    EXPECT_EQ(app->stepClassName(), "tovasco.level1");
    // A stored 2 means open. Recipe 11 was tapped too but has no entry, as the reward belongs to
    // recipe 10 alone.
    EXPECT_EQ(flushedValue("levels", "recipe10loc1"), "2");
    EXPECT_EQ(flushedValue("levels", "recipe11loc1"), std::nullopt);

    launchToRecipeSelect();
    EXPECT_EQ(at("root.play_btn10").currentFrame(), 2);
    EXPECT_EQ(at("root.play_btn11").currentFrame(), 1);
    tap("root.play_btn10");
    EXPECT_EQ(app->pageLabel(), "gamepage10");
    EXPECT_EQ(ads.shows, 1);
}

TEST_F(AdGateTest, WithoutARewardTheRecipeStaysLockedAndCanBeTriedAgain) {
    launchToRecipeSelect();
    // Both endings come without a reward. Each time the player is back at the menu with music, and
    // the next tap asks for a new ad.
    for (const AdNotice ending : {AdNotice::Dismissed, AdNotice::FailedToShow}) {
        tap("root.play_btn12");
        adReports(ending);
        EXPECT_EQ(app->pageLabel(), "levelselect");
        EXPECT_EQ(audio.music, "bg1");
    }
    EXPECT_EQ(ads.shows, 2);
    EXPECT_FALSE(stores.open("levels").contains("recipe12loc1"));
}

} // namespace
} // namespace tw

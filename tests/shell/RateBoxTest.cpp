/*
 * Checks when the shell asks for a rating, by an in-app review or by the rater's dialog, and when
 * it shows the rate button. Visits to the start page drive the prompts, and the counting rater
 * records each request. The state is kept per application version, so a new version starts afresh.
 */
#include "shell/PhoneFixture.h"

namespace tw {
namespace {

class RateBoxTest : public PhoneFixture {
protected:
    // Jumps into a step of recipe 3 and returns to the start page, which makes one more visit
    // there.
    void comeBackFromACake() {
        jump(3, 6);
        asStep(&Root::gotoStartPage);
    }
};

TEST_F(RateBoxTest, InAppReviewsAreRationedPerStoreAndVersion) {
    struct Case {
        InstallerStore store;
        bool reviewSupported;
        int reviews;
    };
    for (const Case& each : {Case{InstallerStore::GooglePlay, true, 2}, Case{InstallerStore::Unknown, true, 2},
                             Case{InstallerStore::AppStore, true, 4}, Case{InstallerStore::Amazon, true, 0},
                             Case{InstallerStore::GooglePlay, false, 0}}) {
        // The old app goes before the rater is replaced, as it was launched with that rater.
        app.reset();
        // A longer version string gives each case its own stored state, so reviews used up by one
        // case do not count in the next.
        device.applicationVersion += ".1";
        rater = {};
        rater.store = each.store;
        rater.reviewSupported = each.reviewSupported;
        rater.due = true;
        // Four returns plus the start page of the launch make five prompts. With reviews on Google
        // Play that is 2 reviews and 5 - 2 = 3 dialogs, and on the App Store 4 reviews and 1
        // dialog.
        for (int visit = 2; visit <= 5; ++visit)
            comeBackFromACake();
        EXPECT_EQ(rater.reviews, each.reviews);
        EXPECT_EQ(rater.dialogs, 5 - each.reviews);
    }
}

TEST_F(RateBoxTest, TheButtonShowsFromTheSecondVisitUntilThePlayerHasRated) {
    rater.reviewSupported = false;
    launchToStartPage();
    EXPECT_FALSE(shows("root.rateus_btn"));
    EXPECT_EQ(rater.settings.title, "Rate us");
    comeBackFromACake();
    tap("root.rateus_btn");
    EXPECT_EQ(rater.dialogs, 1);

    // Putting it off keeps the button; only a choice to rate removes it and is stored.
    rater.notify(RaterNotice::ChoseLater);
    EXPECT_TRUE(shows("root.rateus_btn"));
    rater.notify(RaterNotice::ChoseRate);
    EXPECT_FALSE(shows("root.rateus_btn"));
    EXPECT_EQ(flushedValue(device.applicationId + '_' + device.applicationVersion, "didRate"), "1");

    // Even when a prompt is due, a player who has rated gets neither button nor dialog, so the
    // count stays at 1.
    rater.due = true;
    comeBackFromACake();
    EXPECT_FALSE(shows("root.rateus_btn"));
    EXPECT_EQ(rater.dialogs, 1);
}

TEST_F(RateBoxTest, AReviewIsAnExpectedInterruptionForTenSecondsAndNoNewLaunch) {
    comeBackFromACake();
    tap("root.rateus_btn");
    // At 9900 ms a loss of focus is still expected; the 100 ms added below reach the ten seconds,
    // and the dialog opens.
    wait(9900);
    stage().setFocus(false);
    stage().setFocus(true);
    EXPECT_FALSE(shows("leaveui"));
    EXPECT_EQ(rater.launches, 1);
    wait(100);
    stage().setFocus(false);
    EXPECT_TRUE(shows("leaveui"));
}

TEST_F(RateBoxTest, WithoutARaterThePromptIsInert) {
    rater.supported = false;
    // A prompt would be due, so the zero total shows that missing support alone holds it back.
    rater.due = true;
    comeBackFromACake();
    tap("root.rateus_btn");
    EXPECT_EQ(rater.reviews + rater.dialogs + rater.launches, 0);
}

} // namespace
} // namespace tw

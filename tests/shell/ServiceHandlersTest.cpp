/*
 * Checks how the shell reacts to events of the service client: links that take the player out of
 * the game, and the more games button without a network. Events are dispatched by hand and the
 * focus is switched to mimic leaving and returning.
 */
#include "shell/ShellFixture.h"

#include "services/Services.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

class ServiceHandlersTest : public ShellFixture {
protected:
    ServiceHandlersTest() { jump(8, beforeFinaleOf(8, 2).number); }

    void clientReports(EventType type) {
        stage().deliver([&] { root().services().vanTrel().dispatch(type); });
    }
};

TEST_F(ServiceHandlersTest, AStoreLinkIsSilentAndSparesExactlyOneLossOfFocus) {
    audio.musicPlayed.clear();
    clientReports(VanTrel::MOREAPPS_CLICKED);
    // A second click must not add a second pardon: one loss of focus is spared, and the next one
    // opens the dialog.
    clientReports(VanTrel::MOREAPPS_CLICKED);
    stage().setFocus(false);
    EXPECT_FALSE(shows("leaveui"));
    EXPECT_EQ(audio.music, "");

    stage().setFocus(true);
    clientReports(VanTrel::MOREAPPS_DISMISSED);
    // The log was cleared above, so one entry means the return and the dismissal together
    // restarted the music once.
    EXPECT_EQ(audio.musicPlayed.size(), 1U);
    stage().setFocus(false);
    EXPECT_TRUE(shows("leaveui.resume_ui"));
}

TEST_F(ServiceHandlersTest, AfterALinkFromTheResumeDialogTheSoundWaitsForThatToClose) {
    stage().setFocus(false);
    stage().setFocus(true);
    clientReports(VanTrel::BANNER_CLICKED);
    stage().setFocus(false);
    stage().setFocus(true);
    // The link's return must not bring back the sound while the resume dialog is still open.
    EXPECT_EQ(audio.music, "");
    tap("leaveui.resume_ui");
    EXPECT_NE(audio.music, "");
}

TEST_F(ServiceHandlersTest, WithoutANetworkTheMoreGamesButtonPutsADialogOverTheGame) {
    tap("root.more_btn");
    // Whatever takes a tap at the centre lies outside the root, so the dialog covers the game.
    EXPECT_FALSE(root().contains(stage().targetAt(stageRect.centre())));
}

} // namespace
} // namespace tw

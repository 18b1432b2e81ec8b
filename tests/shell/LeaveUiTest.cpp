/*
 * Covers the dialog that either asks about leaving or offers to resume, and what it does to music
 * and taps. The Back key opens the question over a game that plays on, while a loss of focus
 * silences the game and shows the resume panel. Each test begins on the start page with bg1
 * playing.
 */
#include "shell/ShellFixture.h"

namespace tw {
namespace {

class LeaveUiTest : public ShellFixture {
protected:
    LeaveUiTest() { launchToStartPage(); }

    void leaveAndReturn() {
        stage().setFocus(false);
        stage().setFocus(true);
    }
};

TEST_F(LeaveUiTest, TheBackKeyAsksBeforeExitingAndLeavesTheMusicAlone) {
    EXPECT_TRUE(stage().keyDown(keys::Back));
    EXPECT_EQ(at("leaveui").position(), (Point{32, 19.5}));
    // The open dialog swallows this tap, so the page stays the same.
    tap("root.play_btn");
    EXPECT_EQ(app->pageLabel(), "startpage");
    tap("leaveui.leave_ui.leaveui_no");
    EXPECT_FALSE(shows("leaveui"));
    // One entry means the music was never restarted, not just that the right tune is playing now.
    EXPECT_EQ(audio.musicPlayed.size(), 1U);
    EXPECT_EQ(audio.music, "bg1");

    EXPECT_FALSE(stage().keyDown(keys::Menu));
    EXPECT_FALSE(process.exitRequested());
    tap("leaveui.leave_ui.leaveui_yes");
    EXPECT_TRUE(process.exitRequested());
}

TEST_F(LeaveUiTest, LosingTheFocusSilencesTheGameUntilATap) {
    stage().keyDown(keys::Back);
    leaveAndReturn();
    EXPECT_FALSE(shows("leaveui.leave_ui"));
    EXPECT_EQ(audio.music, "");
    tap("leaveui.resume_ui");
    EXPECT_FALSE(shows("leaveui"));
    EXPECT_EQ(audio.music, "bg1");
}

TEST_F(LeaveUiTest, ATapAtTheScreensEdgeResumesButAnswersNoQuestionAndReachesNoButton) {
    // This point lies over the music toggle but beside the dialog's face, so it shows both what
    // the dialog does with outside taps and whether they fall through.
    const auto tapMusicToggleBesideTheFace = [this] {
        stage().pointerDown({1255, 50});
        stage().pointerUp({1255, 50});
    };
    stage().keyDown(keys::Back);
    tapMusicToggleBesideTheFace();
    EXPECT_TRUE(shows("leaveui.leave_ui"));

    leaveAndReturn();
    tapMusicToggleBesideTheFace();
    EXPECT_FALSE(shows("leaveui"));
    // Music is on again, so the tap that resumed the game did not also reach the toggle.
    EXPECT_EQ(audio.music, "bg1");
}

TEST_F(LeaveUiTest, NoGivesBackTheSoundThatTheResumeDialogTook) {
    leaveAndReturn();
    // The question takes the place of the resume panel, whose tap would have restored the sound,
    // so the No button has to do it.
    stage().keyDown(keys::Back);
    tap("leaveui.leave_ui.leaveui_no");
    EXPECT_EQ(audio.music, "bg1");
}

TEST_F(LeaveUiTest, AnExpectedInterruptionOpensNoDialog) {
    // With this flag set, losing the focus counts as expected and the music is back without a tap.
    root().setPreloaderActive(true);
    leaveAndReturn();
    EXPECT_FALSE(shows("leaveui"));
    EXPECT_EQ(audio.music, "bg1");
}

} // namespace
} // namespace tw

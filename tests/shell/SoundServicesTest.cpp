/*
 * Checks which sounds the root lets through to the audio device, depending on the two toggles, the
 * page and the recipes entered so far. The tests call the root's sound methods or tap the toggles,
 * then read what the fake audio has played, what still sounds and which music is on. On both
 * toggles, frame 1 shows the sound on and frame 2 shows it off.
 */
#include "shell/ShellFixture.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SoundServicesTest = ShellFixture;

TEST_F(SoundServicesTest, TwoIdsNameOtherFiles) {
    jump(8, 2);
    root().playSound("bottleopen");
    root().playSound("mixer");
    root().commonSnd("mixer");
    EXPECT_THAT(audio.effectsPlayed, ElementsAre("bottleOpen1", "Mixer", "Mixer"));
}

TEST_F(SoundServicesTest, WithEffectsOffNotEvenHeldSoundsPlay) {
    jump(8, 2);
    root().commonSnd("stir3");
    tap("root.sound_mc");
    // The first "stir3" began while effects were on, so the empty list below also means that
    // nothing begun before the tap is still sounding.
    root().commonSnd("stir3");
    root().playSound("click");
    EXPECT_THAT(audio.sounding, IsEmpty());
    // The effects toggle leaves the music alone.
    EXPECT_NE(audio.music, "");

    tap("root.sound_mc");
    root().playSound("click");
    EXPECT_THAT(audio.sounding, ElementsAre("click"));
}

TEST_F(SoundServicesTest, StopSoundNeedsTheMusicOnWhileStopCommonWorksOnAnyPage) {
    jump(8, 2);
    tap("root.mute_mc");
    root().commonSnd("stir3");
    // With the music muted this call changes nothing, so the held sound goes on until `stopCommon`
    // ends it from the start page.
    root().stopSound();
    EXPECT_THAT(audio.sounding, ElementsAre("stir3"));

    asStep(&Root::gotoStartPage);
    root().stopCommon();
    EXPECT_THAT(audio.sounding, IsEmpty());
}

TEST_F(SoundServicesTest, BothTogglesKeepAndShowTheirStateOnEveryPage) {
    jump(5, 1);
    tap("root.sound_mc");
    tap("root.mute_mc");
    asStep(&Root::gotoStartPage);
    EXPECT_EQ(root().mute_mc().currentFrame(), 2);
    // Goes on through the choice of recipes into a recipe by real taps, since a page change could
    // rebuild the toggles on frame 1.
    tap("root.play_btn");
    EXPECT_EQ(root().mute_mc().currentFrame(), 2);
    wait(500);
    tap("root.play_btn7");
    EXPECT_EQ(root().mute_mc().currentFrame(), 2);
    EXPECT_EQ(root().sound_mc().currentFrame(), 2);
    EXPECT_EQ(audio.music, "");

    tap("root.mute_mc");
    EXPECT_EQ(audio.music, "bg2");
}

TEST_F(SoundServicesTest, TheMusicKeyWorksEverywhereOnceOneOfTheFirstFourRecipesWasEntered) {
    jump(5, 1);
    stage().keyDown('M');
    // The key stops the music here without turning the toggle, which happens only after recipe 2
    // has been entered.
    EXPECT_EQ(root().mute_mc().currentFrame(), 1);
    EXPECT_EQ(audio.music, "") << "any ordinary key silences the game";

    jump(2, 1);
    asStep(&Root::gotoStartPage);
    stage().keyDown('M');
    EXPECT_EQ(root().mute_mc().currentFrame(), 2);
    // Code 109 works as 'M' does and turns the toggle back.
    stage().keyDown(109);
    EXPECT_EQ(root().mute_mc().currentFrame(), 1);
    EXPECT_NE(audio.music, "");
}

} // namespace
} // namespace tw

/*
 * Checks how sound files in the install folder become effects and music that can be played by id,
 * and what happens when a file is missing, unreadable or only half copied. Each `launch` builds a
 * new control on the same fake device, so a second one acts like a restart that finds the storage
 * left by the first. Failures have to be arranged on the device before the control meets them, and
 * the results are read from the fake audio and the log.
 */
#include "sound/SoundPlayControl.h"

#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundPlayControlTest : public testing::Test, protected FakePlatform {
protected:
    SoundPlayControlTest() {
        // The first two become music in `launch`, which leaves the others as effects. With
        // "egg.v2.wav" only the last extension is cut off, so its id is "egg.v2".
        for (const char* file : {"bg1.ogg", "bg2.ogg", "click.ogg", "egg.v2.wav"})
            ship(file);
    }

    void ship(const std::string& file) { files.put({Folder::Install, "assets/sounds/" + file}, "sound"); }
    SoundPlayControl launch() {
        SoundPlayControl control(audio, files, log, "assets/sounds/");
        control.setMusic({"bg1", "bg2"});
        return control;
    }
};

TEST_F(SoundPlayControlTest, EffectsLoadAtOnceAndStopByIdOrAllTogether) {
    auto control = launch();
    EXPECT_THAT(audio.loaded, ElementsAre("click", "egg.v2"));

    control.playSound("click");
    control.playSound("egg.v2");
    control.stopSound("click");
    EXPECT_THAT(audio.sounding, ElementsAre("egg.v2"));
    control.stopSound();
    EXPECT_THAT(audio.sounding, IsEmpty());
}

TEST_F(SoundPlayControlTest, MusicRepeatsAtLeastOnceAndIsTriedAgainAfterAFailure) {
    auto control = launch();
    audio.broken = {"bg1"};
    control.playMusic("bg1");
    EXPECT_THAT(log.lines, Contains("error soundName : bg1"));

    audio.broken.clear();
    control.playMusic("bg1");
    EXPECT_EQ(audio.music, "bg1");
    // No count of repeats was given, and 1 is the least that is passed on.
    EXPECT_EQ(audio.musicPlayback.repeats, 1);
    // Naming music that is not playing stops nothing, while a call without an id stops whatever
    // plays.
    control.stopMusic("bg2");
    EXPECT_EQ(audio.music, "bg1");
    control.stopMusic();
    EXPECT_EQ(audio.music, "");
}

TEST_F(SoundPlayControlTest, AnUnknownIdIsReportedAndAnUnreadableEffectIsSilent) {
    // Comes before the launch because effects are loaded there. The unreadable "click" stays
    // silent without a fault, but "Click" is an unknown id, since case counts.
    audio.broken = {"click"};
    auto control = launch();
    control.playSound("click");
    control.playSound("Click");
    control.playMusic("bg9");
    EXPECT_THAT(audio.effectsPlayed, IsEmpty());
    EXPECT_THAT(log.lines, Contains("no sound for : Click"));
    EXPECT_THAT(log.faults, ElementsAre("Could not play Sound [Click]", "Could not play Music [bg9]"));
}

TEST_F(SoundPlayControlTest, ANativePlayerUsesAStorageCopyThatIsMadeOnce) {
    audio.nativePlayer = true;
    launch().playMusic("bg1");
    EXPECT_EQ(audio.musicFile.folder, Folder::Storage);
    EXPECT_TRUE(files.read(audio.musicFile));

    // The copy already exists, so the next launch does not renew it and a file shipped afterwards
    // is not found.
    ship("later.ogg");
    EXPECT_THAT(launch().getSoundFileFromSoundName("later"), IsEmpty());
}

TEST_F(SoundPlayControlTest, AHalfMadeCopyIsNeverUsed) {
    audio.nativePlayer = true;
    // Lets one write succeed and fails the next, so the copy of four files breaks off. The music
    // then plays from the install folder, with a single warning.
    files.writesLeft = 1;
    launch().playMusic("bg2");
    EXPECT_EQ(audio.musicFile.folder, Folder::Install);
    EXPECT_EQ(log.warnings.size(), 1U);

    // Lifts the limit on writes. The next launch makes the copy again, and the folder then holds
    // just the four shipped files.
    files.writesLeft = -1;
    launch().playMusic("bg2");
    EXPECT_EQ(audio.musicFile.folder, Folder::Storage);
    EXPECT_EQ(files.list({Folder::Storage, "assets/sounds"}).size(), 4U);
}

TEST_F(SoundPlayControlTest, MoreThanTwentyFilesGetAStreamEach) {
    audio.nativePlayer = true;
    // With the four from the constructor this makes 20 files, which still leaves the stream limit
    // at 0.
    for (int extra = 0; extra < 16; ++extra)
        ship("pop" + std::to_string(extra) + ".ogg");
    launch();
    EXPECT_EQ(audio.streamLimit, 0);

    // Without this the old copy would be kept and the new file not counted. The fresh copy holds
    // 21 files and sets a limit of 22.
    files.remove({Folder::Storage, "assets"});
    ship("one-more.ogg");
    launch();
    EXPECT_EQ(audio.streamLimit, 22);
}

} // namespace
} // namespace tw

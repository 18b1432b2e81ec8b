#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/MicrophoneInput.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/ScratchFolder.h"
#include "support/DiskSoundCard.h"
#include "support/FakePlatform.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tw {
namespace {

class SoundCardTest : public DiskSoundCardTest {
protected:
    FakeLog log;
    DiskFiles files{buildFolder(), folder.path(), log};
    const FilePath sound{Folder::Install, "assets/sounds/powder2.ogg"};
    Microphone microphone{log};
};

TEST(ActivityLevel, ABlowPassesTheMarkAndAQuietRoomDoesNot) {
    EXPECT_GE(activityLevel(rumble(0.6)), 41);
    EXPECT_LT(activityLevel(rumble(0.08)), 20);
    EXPECT_EQ(activityLevel(rumble(0, 0.3)), 0);
}

TEST_F(SoundCardTest, TheMicrophoneHearsABlowAndIsOpenOnlyWhileListenedTo) {
    record(rumble(0.6), 200);
    MicrophoneInput input(microphone, log);
    input.deliverSamples();
    EXPECT_FALSE(input.isOpen());
    int loudBatches = 0;
    Ticket ticket = microphone.listen([&](double level) { loudBatches += level >= 41 ? 1 : 0; });
    EXPECT_TRUE(pollUntil([&] { return input.deliverSamples(), loudBatches >= 5; }));
    ticket.cancel();
    input.deliverSamples();
    EXPECT_FALSE(input.isOpen());
}

TEST_F(SoundCardTest, MusicReportsItsEndUnlessItWasReplaced) {
    MixerAudio audio(files, log);
    bool finished = false;
    EXPECT_FALSE(audio.playMusic({Folder::Install, "missing.ogg"}, {}, {}));
    ASSERT_TRUE(audio.playMusic(sound, {}, [] { FAIL(); }));
    ASSERT_TRUE(audio.playMusic(sound, {.repeats = 1}, [&] { finished = true; }));
    EXPECT_TRUE(pollUntil([&] { return audio.deliverEvents(), finished; }));
}

TEST_F(SoundCardTest, AnEffectReachesTheCard) {
    MixerAudio audio(files, log);
    ASSERT_TRUE(audio.loadEffect(sound));
    audio.playEffect(sound, {});
    std::ifstream heard(folder.path() / "heard", std::ios::binary);
    EXPECT_TRUE(pollUntil([&] { return heard.clear(), heard.get() > 0; }));
}

TEST_F(SoundCardTest, WithoutACardOrMicrophoneEachIsLoggedOnce) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerAudio audio(files, log);
    MicrophoneInput input(microphone, log);
    const Ticket ticket = microphone.listen([](double) { FAIL(); });
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(audio.loadEffect(sound));
        audio.playEffect(sound, {});
        EXPECT_TRUE(audio.playMusic(sound, {}, {}));
        audio.deliverEvents();
        input.deliverSamples();
    }
    EXPECT_EQ(log.warnings.size(), 2U);
    EXPECT_TRUE(log.faults.empty());
}

} // namespace
} // namespace tw

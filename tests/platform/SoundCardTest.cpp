#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/MicrophoneInput.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/ScratchFolder.h"
#include "stage/Random.h"
#include "support/FakePlatform.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tw {
namespace {

/// A twentieth of a second of low, rumbling noise, as breath makes on a microphone.
std::vector<std::int16_t> rumble(double loudness, double offset = 0) {
    Random dice(1);
    std::vector<std::int16_t> samples(2205);
    double value = 0;
    for (std::int16_t& sample : samples) {
        value = 0.9 * value + 0.1 * dice.between(-1, 1);
        sample = static_cast<std::int16_t>((value * loudness + offset) * 32'767);
    }
    return samples;
}

/// Runs SDL's "disk" driver, whose sound card is a pair of files.
class SoundCardTest : public testing::Test {
protected:
    SoundCardTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", (folder.path() / "blown").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }

    /// The card runs on a thread of SDL's, in its own time.
    static bool pollUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            if (done())
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    ScratchFolder folder;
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
    const auto batch = rumble(0.6);
    std::ofstream blown(folder.path() / "blown", std::ios::binary);
    for (int i = 0; i < 200; ++i)
        blown.write(reinterpret_cast<const char*>(batch.data()), static_cast<std::streamsize>(2 * batch.size()));
    blown.close();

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

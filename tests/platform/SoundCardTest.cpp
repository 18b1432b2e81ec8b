#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/MicrophoneInput.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/ScratchFolder.h"
#include "support/DiskSoundCard.h"
#include "support/FakePlatform.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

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

/// Every sample of the tune, through the card, in two passes without a gap, at half volume: as the mixer's own
/// player makes them.
TEST_F(SoundCardTest, ATuneIsHeardSampleForSampleInEachPass) {
    const FilePath tune{Folder::Install, "assets/sounds/bg2.ogg"};
    std::vector<std::int16_t> pass;
    OggVorbis_File file;
    ASSERT_EQ(ov_fopen((std::filesystem::path(buildFolder()) / tune.path).c_str(), &file), 0);
    char piece[4096];
    int section = 0;
    for (long bytes = 0; (bytes = ov_read(&file, piece, sizeof piece, 0, 2, 1, &section)) > 0;) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(piece);
        pass.insert(pass.end(), samples, samples + bytes / 2);
    }
    ov_clear(&file);
    std::vector<std::int16_t> expected;
    for (int round = 0; round < 2; ++round) {
        for (const std::int16_t sample : pass)
            expected.push_back(static_cast<std::int16_t>(sample * 64 / 128));
    }

    MixerAudio audio(files, log);
    bool finished = false;
    ASSERT_TRUE(audio.playMusic(tune, {.repeats = 1, .volume = 0.5}, [&] { finished = true; }));
    EXPECT_TRUE(pollUntil([&] { return audio.deliverEvents(), finished; }));
    std::ifstream heardFile(folder.path() / "heard", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(heardFile), {}};
    std::vector<std::int16_t> heard(bytes.size() / 2);
    std::memcpy(heard.data(), bytes.data(), heard.size() * 2);

    const auto sounding = [](const std::vector<std::int16_t>& samples) {
        const auto first = std::ranges::find_if(samples, [](std::int16_t s) { return s != 0; });
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
        return std::vector<std::int16_t>(first, last.base());
    };
    const std::vector<std::int16_t> heardSounding = sounding(heard);
    const std::vector<std::int16_t> expectedSounding = sounding(expected);
    ASSERT_EQ(heardSounding.size(), expectedSounding.size());
    EXPECT_TRUE(heardSounding == expectedSounding);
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

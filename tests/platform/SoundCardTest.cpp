/*
 * These tests play sound and music through the real mixing code into a card that is a file named
 * "heard" in a scratch folder, and feed the microphone from a recording. A test starts something,
 * polls until a callback, a query or the file shows progress, and then reads the file back as raw
 * 16-bit samples. Where samples are compared, the object that plays lives in an inner block that
 * ends before the file is read. Silence around the sound is cut off first, so the moment at which
 * the card started does not matter.
 */
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/MicrophoneInput.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/ScratchFolder.h"
#include "platform/desktop/SdlSubsystem.h"
#include "support/DiskSoundCard.h"
#include "support/FakePlatform.h"
#include "support/Folders.h"

#include <SDL.h>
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
    // The log comes before files and microphone because both are built with it; members are built
    // in this order and destroyed in reverse.
    FakeLog log;
    DiskFiles files{buildFolder(), folder.path(), log};
    const FilePath sound{Folder::Install, "assets/sounds/powder2.ogg"};
    Microphone microphone{log};

    /// All that the card has played.
    std::vector<std::int16_t> heard() const {
        std::ifstream card(folder.path() / "heard", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(card), {}};
        // Only whole samples are taken: 7 bytes would give 3 samples, and the copy below then
        // moves 6 bytes.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
};

TEST(ActivityLevel, ABlowPassesTheMarkAndAQuietRoomDoesNot) {
    EXPECT_GE(activityLevel(rumble(0.6)), 41);
    // The quiet limit lies far below the 41 of a blow, which is also the level that counts as a
    // loud batch in the microphone test.
    EXPECT_LT(activityLevel(rumble(0.08)), 20);
    EXPECT_EQ(activityLevel(rumble(0, 0.3)), 0);
}

TEST_F(SoundCardTest, TheMicrophoneHearsABlowAndIsOpenOnlyWhileListenedTo) {
    record(rumble(0.6), 200);
    MicrophoneInput input(microphone, log);
    // A delivery with no listener must leave the microphone closed, so building the input is not
    // what opens it.
    input.deliverSamples();
    EXPECT_FALSE(input.isOpen());
    int loudBatches = 0;
    Ticket ticket = microphone.listen([&](double level) { loudBatches += level >= 41 ? 1 : 0; });
    // The comma operator makes each poll deliver first and then test the count; without the
    // delivery inside the poll, the count would have nothing to move it.
    EXPECT_TRUE(pollUntil([&] { return input.deliverSamples(), loudBatches >= 5; }));
    ticket.cancel();
    // Closing is checked only after one more delivery, as the input may notice there that its last
    // listener has gone.
    input.deliverSamples();
    EXPECT_FALSE(input.isOpen());
}

TEST_F(SoundCardTest, MusicReportsItsEndUnlessItWasReplaced) {
    MixerAudio audio(files, log);
    bool finished = false;
    EXPECT_FALSE(audio.playMusic({Folder::Install, "missing.ogg"}, {}, {}));
    // The second tune replaces this one, whose callback fails the test if it ever runs.
    ASSERT_TRUE(audio.playMusic(sound, {}, [] { FAIL(); }));
    ASSERT_TRUE(audio.playMusic(sound, {.repeats = 1}, [&] { finished = true; }));
    EXPECT_TRUE(pollUntil([&] { return audio.deliverEvents(), finished; }));
}

/// What lies between the first and the last sample that is not silent.
std::vector<std::int16_t> sounding(const std::vector<std::int16_t>& samples) {
    // The range runs from the first nonzero sample to one past the last, which is what base() of
    // the reverse iterator gives. For 0 0 5 0 7 0 that is positions 2 to 5, hence 5 0 7, with the
    // inner silence kept. With no nonzero sample, first is the end and last.base() the beginning,
    // so the result is empty.
    const auto first = std::ranges::find_if(samples, [](std::int16_t s) { return s != 0; });
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
    return first < last.base() ? std::vector<std::int16_t>(first, last.base()) : std::vector<std::int16_t>();
}

/// Every sample of the tune, through the card, in two passes without a gap, at half volume: as the file holds them,
/// scaled as SDL mixes. The first pass may start past the beginning.
TEST_F(SoundCardTest, ATuneIsHeardSampleForSampleInEachPass) {
    const FilePath tune{Folder::Install, "assets/sounds/bg2.ogg"};
    std::vector<std::int16_t> pass;
    OggVorbis_File file;
    ASSERT_EQ(ov_fopen((std::filesystem::path(buildFolder()) / tune.path).c_str(), &file), 0);
    char piece[4096];
    int section = 0;
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. A call may fill only
    // part of the buffer, so just the bytes returned are taken; zero at the end and a negative
    // error both stop the loop.
    for (long bytes = 0; (bytes = ov_read(&file, piece, sizeof piece, 0, 2, 1, &section)) > 0;) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(piece);
        pass.insert(pass.end(), samples, samples + bytes / 2);
    }
    ov_clear(&file);

    for (const int seekMs : {0, 1500}) {
        SCOPED_TRACE(seekMs);
        std::vector<std::int16_t> expected;
        // Counts samples of both channels: 1500 ms is 2 * 44,100 * 1500 / 1000 = 132,300, an even
        // number, so the left channel comes first. The modulo starts the second pass at the
        // beginning of the tune, not at the seek position. Volume 0.5 is 64 of 128, and the
        // integer division cuts toward zero, so -3 becomes -1.
        for (std::size_t at = std::size_t{2} * 44'100 * seekMs / 1000; at < 2 * pass.size(); ++at)
            expected.push_back(static_cast<std::int16_t>(pass[at % pass.size()] * 64 / 128));

        {
            MixerAudio audio(files, log);
            bool finished = false;
            ASSERT_TRUE(
                audio.playMusic(tune, {.repeats = 1, .seekMs = seekMs, .volume = 0.5}, [&] { finished = true; }));
            EXPECT_TRUE(pollUntil([&] { return audio.deliverEvents(), finished; }));
        }
        // Each round is compared with its own samples alone, so the card's file must not still
        // hold the round before.
        const std::vector<std::int16_t> heardSounding = sounding(heard());
        const std::vector<std::int16_t> expectedSounding = sounding(expected);
        ASSERT_EQ(heardSounding.size(), expectedSounding.size());
        EXPECT_TRUE(heardSounding == expectedSounding);
    }
}

/// A sound of `frames` frames, its left channel rising from `from` and its right one falling from `-from`.
Mixer::Sound ramp(int frames, int from) {
    Mixer::Sound sound;
    for (int frame = 0; frame < frames; ++frame) {
        // Samples are interleaved, left then right. ramp(5000, 101) runs from 101 to 5100 on the
        // left and from -101 to -5100 on the right, within 16 bits.
        sound.samples.push_back(static_cast<std::int16_t>(from + frame));
        sound.samples.push_back(static_cast<std::int16_t>(-from - frame));
    }
    return sound;
}

TEST_F(SoundCardTest, AVoiceIsHeardAtItsVolumeInEveryPassWithoutAGap) {
    // SDL's audio must be up before a mixer is built and stay up until it is gone, which the order
    // of declaration ensures.
    const SdlSubsystem subsystem(SDL_INIT_AUDIO);
    Mixer::Sound rising = ramp(5000, 101);
    std::vector<std::int16_t> expected;
    for (int pass = 0; pass < 3; ++pass) {
        // The quietest sample, 101, becomes 50 at half volume and not 0, so trimming takes nothing
        // off the sound and a silent gap between passes would show.
        for (const std::int16_t sample : rising.samples)
            expected.push_back(static_cast<std::int16_t>(sample * 64 / 128));
    }
    {
        Mixer mixer;
        ASSERT_TRUE(mixer.isOpen());
        // The last argument counts the repeats after the first pass, so 2 gives the three passes
        // expected above.
        const int voice = mixer.play(rising, 64, 2);
        EXPECT_EQ(voice, 0);
        EXPECT_TRUE(pollUntil([&] { return !mixer.isPlaying(voice, rising); }));
    }
    EXPECT_TRUE(sounding(heard()) == expected);
}

TEST_F(SoundCardTest, AFullCardTurnsASoundAwayAndASilencedSoundFreesItsVoice) {
    const SdlSubsystem subsystem(SDL_INIT_AUDIO);
    Mixer mixer;
    // With a single voice, the second sound has nowhere to go: it gets -1, and the first keeps
    // playing.
    mixer.setVoices(1);
    Mixer::Sound endless = ramp(1000, 1000);
    Mixer::Sound other = ramp(1000, 2000);
    const int voice = mixer.play(endless, 128, -1);
    EXPECT_EQ(voice, 0);
    EXPECT_EQ(mixer.play(other, 128, 0), -1);
    EXPECT_TRUE(mixer.isPlaying(voice, endless));
    mixer.silence(endless);
    EXPECT_FALSE(mixer.isPlaying(voice, endless));
    // Voice 0 again, so silencing has made the only voice free at once.
    EXPECT_EQ(mixer.play(other, 128, 0), 0);
}

/// The card takes a buffer every 2 ms, so a fade of half a second is heard in many steps, even on a busy machine.
TEST_F(SoundCardTest, AFadedVoiceDiesAwayAndFreesItself) {
    const SdlSubsystem subsystem(SDL_INIT_AUDIO);
    Mixer::Sound level;
    // A constant level, repeated without end, so that any drop in what is heard comes from the
    // fade.
    level.samples.assign(2 * 1000, 10'000);
    {
        Mixer mixer;
        const int voice = mixer.play(level, 128, -1);
        std::ifstream card(folder.path() / "heard", std::ios::binary);
        // The fade must not begin before the sound is heard. Reaching the end of the growing file
        // sets the stream's end flag, which clear() removes so that the next poll can go on
        // reading. The stream is opened after the mixer, since clear() would not open a file that
        // was missing.
        EXPECT_TRUE(pollUntil([&] { return card.clear(), card.get() > 0; }));
        mixer.fadeOut(voice, 500);
        EXPECT_TRUE(pollUntil([&] { return !mixer.isPlaying(voice, level); }));
    }
    const std::vector<std::int16_t> samples = sounding(heard());
    ASSERT_FALSE(samples.empty());
    EXPECT_EQ(samples.front(), 10'000);
    EXPECT_TRUE(std::ranges::is_sorted(samples, std::greater()));
    // A sudden cut would also count as sorted, so some samples must lie between full level and
    // silence.
    EXPECT_GT(std::ranges::count_if(samples, [](std::int16_t s) { return s > 0 && s < 10'000; }), 0);
}

TEST_F(SoundCardTest, AnEffectReachesTheCard) {
    MixerAudio audio(files, log);
    ASSERT_TRUE(audio.loadEffect(sound));
    audio.playEffect(sound, {});
    std::ifstream heard(folder.path() / "heard", std::ios::binary);
    EXPECT_TRUE(pollUntil([&] { return heard.clear(), heard.get() > 0; }));
}

TEST_F(SoundCardTest, WithoutACardOrMicrophoneEachIsLoggedOnce) {
    // SDL reads this variable when its audio starts, so it is set before either object is built.
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerAudio audio(files, log);
    MicrophoneInput input(microphone, log);
    const Ticket ticket = microphone.listen([](double) { FAIL(); });
    for (int round = 0; round < 2; ++round) {
        // Loading and starting music still report success without a card.
        EXPECT_TRUE(audio.loadEffect(sound));
        audio.playEffect(sound, {});
        EXPECT_TRUE(audio.playMusic(sound, {}, {}));
        audio.deliverEvents();
        input.deliverSamples();
    }
    // One warning for the card and one for the microphone, though both were tried in two rounds.
    EXPECT_EQ(log.warnings.size(), 2U);
    EXPECT_TRUE(log.faults.empty());
}

} // namespace
} // namespace tw

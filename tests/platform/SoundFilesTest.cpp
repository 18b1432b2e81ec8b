#include "platform/desktop/Owned.h"
#include "support/Folders.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>

namespace tw {
namespace {

constexpr int sampleRate = 44'100;

/// Decodes the files of assets/sounds with the game's own decoder.
class SoundFiles : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    /// Each named file is long enough, can be heard, does not clip, and starts and ends without a click.
    static void expectPlayable(const char* names, double leastSeconds) {
        std::istringstream list(names);
        for (std::string name; list >> name;) {
            SCOPED_TRACE(name);
            const std::string path = sourceFolder() + "/assets/sounds/" + name + ".ogg";
            const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(path.c_str()));
            ASSERT_TRUE(chunk) << Mix_GetError();
            const std::span samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
            ASSERT_GE(static_cast<double>(samples.size()), leastSeconds * sampleRate);

            const auto level = [](int sample) { return std::abs(sample) / 32768.0; };
            const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
            const double peak = std::max(level(*lowest), level(*highest));
            EXPECT_GT(peak, 0.1);
            EXPECT_LT(peak, 0.8);
            EXPECT_LT(std::max(level(samples.front()), level(samples.back())), 0.01);
        }
    }
};

TEST_F(SoundFiles, EveryOneShotIsThere) {
    expectPlayable("AddSnd bottleOpen1 btpress butt buttonSnd cleaningTable click creamsound2 cut cut1 dsound eatsound "
                   "eatsoundeff egg eggc eggcracks fireworks Fridgeclosingdoor Fridgeopeningdoor grab microwaveButton "
                   "Milk mixerBreak noobj objectPut objpick objsound oilPouring OvenClose OvenOpen paint placeWafer "
                   "powder powder2 Put rollingDough2 spray takeBatter trayInsertOven yesobj",
                   0.1);
}

TEST_F(SoundFiles, EveryHeldSoundLastsSeveralSeconds) {
    expectPlayable("creamapply CreamFill creamsound fireburing FreezerHumSound FryingSound Mixer ovanrun paint2 "
                   "peelingpotato roll rollDough1 SpreadingPan stir3 stir4 whisk",
                   4);
}

TEST_F(SoundFiles, EveryTuneLastsHalfAMinute) {
    expectPlayable("bg1 bg2 bg3 bg4 bg5 bg6", 30);
}

} // namespace
} // namespace tw

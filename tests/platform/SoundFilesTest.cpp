/*
 * Checks that the listed sounds and tunes exist, decode and meet limits on length, loudness and
 * quiet ends. One helper does all the work, and each test hands it a list of names with the least
 * length in seconds for that group.
 */
#include "platform/desktop/Mixer.h"
#include "platform/desktop/VorbisReader.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tw {
namespace {

/// Decodes the files of assets/sounds with the game's own decoder.
class SoundFiles : public testing::Test {
protected:
    /// Each named file is long enough, can be heard, does not clip, and starts and ends without a click.
    static void expectPlayable(const char* names, double leastSeconds) {
        std::istringstream list(names);
        // Names are split at white space, so each piece of a list that continues on the next line
        // must end with a space, or two names would run together.
        for (std::string name; list >> name;) {
            SCOPED_TRACE(name);
            const std::string path = sourceFolder() + "/assets/sounds/" + name + ".ogg";
            std::ifstream file(path, std::ios::binary);
            const auto samples = decodeVorbis({std::istreambuf_iterator<char>(file), {}});
            // A failed ASSERT leaves the helper, so the names after a bad one go unchecked; a
            // failed EXPECT goes on to the next name.
            ASSERT_TRUE(samples);
            // The size counts the samples of every channel: at a rate of 44,100 with two channels,
            // 0.1 seconds is 8,820. Passing this also means that there are samples for the lines
            // below to look at.
            ASSERT_GE(static_cast<double>(samples->size()), leastSeconds * Mixer::rate * Mixer::channels);

            // Taking an int lets -32768 be made positive without overflow; it gives 1.0, and 16384
            // gives 0.5.
            const auto level = [](int sample) { return std::abs(sample) / 32768.0; };
            const auto [lowest, highest] = std::ranges::minmax(*samples);
            // The loudest point may be a trough rather than a crest, so both ends count.
            const double peak = std::max(level(lowest), level(highest));
            EXPECT_GT(peak, 0.1);
            EXPECT_LT(peak, 0.8);
            EXPECT_LT(std::max(level(samples->front()), level(samples->back())), 0.01);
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

/*
 * Checks that the desktop codec keeps pictures intact, refuses what is too large or cut short, and
 * stops inflating a PNG once its declared size is filled. Most files are made by the codec itself
 * from one small picture and then cut, damaged or decoded under a limit.
 */
#include "platform/desktop/DesktopImageCodec.h"
#include "stage/Random.h"
#include "support/InflatingPng.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tw {
namespace {

const DesktopImageCodec codec;

RawImage halfClearRed() {
    // Alpha 0x80 with a red of 0x80 that is already multiplied by it, which is full red at half
    // strength.
    return {40, 24, std::vector<std::uint32_t>(std::size_t{40} * 24, 0x80800000)};
}

TEST(ImageCodec, PngKeepsAlphaAndJpegLaysItOverWhite) {
    EXPECT_EQ(codec.decode(codec.encodePng(halfClearRed())), halfClearRed());

    const std::uint32_t pixel = codec.decode(codec.encodeJpeg(halfClearRed(), 90)).value().pixels.at(100);
    // Over white, red becomes 0x80 + 0x7F = 0xFF and blue 0x7F. JPEG loses a little, hence the
    // margin of 4.
    EXPECT_EQ(pixel >> 24, 0xFFU);
    EXPECT_NEAR((pixel >> 16) & 0xFF, 0xFF, 4);
    EXPECT_NEAR(pixel & 0xFF, 0x7F, 4);
}

TEST(ImageCodec, RefusesWhatIsTooLargeOrCutShortAndSurvivesDamage) {
    Random dice(1);
    for (const std::string& file : {codec.encodePng(halfClearRed()), codec.encodeJpeg(halfClearRed(), 80)}) {
        // The limit applies to the longer side: the picture is 40 by 24, so 40 passes and 39 does
        // not.
        EXPECT_TRUE(codec.decode(file, 40));
        EXPECT_FALSE(codec.decode(file, 39));
        EXPECT_FALSE(codec.decode(file.substr(0, file.size() / 2)));
        for (int round = 0; round < 1000; ++round) {
            std::string damaged = file;
            // One byte changes in each round. The file may still decode, and then it must keep to
            // the limit of 64 a side.
            damaged[dice.below(static_cast<int>(file.size()))] = static_cast<char>(dice.below(256));
            if (const auto image = codec.decode(damaged, 64)) {
                EXPECT_LE(image->pixels.size(), 64U * 64U);
            }
        }
    }
    EXPECT_FALSE(codec.decode(""));
    EXPECT_FALSE(codec.decode("<html>Not found</html>"));
}

TEST(ImageCodec, APngIsInflatedNoFurtherThanItsDeclaredSizeNeeds) {
    constexpr int side = 64;
    const RawImage clear{side, side, std::vector<std::uint32_t>(std::size_t{side} * side)};
    const std::string honest = codec.encodePng(clear);
    // Holds 64 MiB of data behind a picture that needs 64 * 64 * 4 = 16384 bytes at four bytes a
    // pixel.
    const std::string bomb = inflatingPng(side, std::size_t{64} << 20);
    // The best of three runs, since other work on the machine can only make a run longer.
    const auto fastest = [](const std::string& file) {
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_TRUE(codec.decode(file));
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return best;
    };
    EXPECT_EQ(codec.decode(bomb), clear);
    EXPECT_LT(fastest(bomb), 50 * fastest(honest)) << "inflating all of it takes a thousand times as long";
}

} // namespace
} // namespace tw

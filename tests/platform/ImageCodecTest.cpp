#include "platform/desktop/DesktopImageCodec.h"
#include "stage/Random.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

const DesktopImageCodec codec;

RawImage halfClearRed() {
    return {40, 24, std::vector<std::uint32_t>(std::size_t{40} * 24, 0x80800000)};
}

TEST(ImageCodec, PngKeepsAlphaAndJpegLaysItOverWhite) {
    EXPECT_EQ(codec.decode(codec.encodePng(halfClearRed())), halfClearRed());

    const std::uint32_t pixel = codec.decode(codec.encodeJpeg(halfClearRed(), 90)).value().pixels.at(100);
    EXPECT_EQ(pixel >> 24, 0xFFU);
    EXPECT_NEAR((pixel >> 16) & 0xFF, 0xFF, 4);
    EXPECT_NEAR(pixel & 0xFF, 0x7F, 4);
}

TEST(ImageCodec, RefusesWhatIsTooLargeOrCutShortAndSurvivesDamage) {
    Random dice(1);
    for (const std::string& file : {codec.encodePng(halfClearRed()), codec.encodeJpeg(halfClearRed(), 80)}) {
        EXPECT_TRUE(codec.decode(file, 40));
        EXPECT_FALSE(codec.decode(file, 39));
        EXPECT_FALSE(codec.decode(file.substr(0, file.size() / 2)));
        for (int round = 0; round < 1000; ++round) {
            std::string damaged = file;
            damaged[dice.below(static_cast<int>(file.size()))] = static_cast<char>(dice.below(256));
            if (const auto image = codec.decode(damaged, 64)) {
                EXPECT_LE(image->pixels.size(), 64U * 64U);
            }
        }
    }
    EXPECT_FALSE(codec.decode(""));
    EXPECT_FALSE(codec.decode("<html>Not found</html>"));
}

} // namespace
} // namespace tw

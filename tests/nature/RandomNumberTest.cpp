/*
 * Pins down which numbers generateRandom returns, how often randomize puts each element first, and
 * which blank elements it drops.
 */
#include "nature/RandomNumber.h"

#include <gmock/gmock.h>

#include <array>
#include <string>

namespace tw::randomNumber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(RandomNumber, HoldsEachIntegerOfTheRunOnce) {
    Random random(1);
    EXPECT_THAT(generateRandom(random, -1, 3), UnorderedElementsAre(-1, 0, 1, 2, 3));
    EXPECT_THAT(generateRandom(random, 4, 4), ElementsAre(4));
    // A run whose end lies below its start is empty, not reversed.
    EXPECT_THAT(generateRandom(random, 4, 3), IsEmpty());
}

TEST(RandomNumber, TheMiddleOfThreeComesFirstHalfOfTheTime) {
    Random random(1);
    std::array<int, 3> firsts{};
    for (int round = 0; round < 4000; ++round)
        ++firsts.at(randomize<int>(random, {1, 2, 3}).front() - 1);
    // The shares are a quarter, a half and a quarter of 4000. An even shuffle would put each
    // number first about 1333 times, well outside the margin of 100.
    EXPECT_NEAR(firsts[0], 1000, 100);
    EXPECT_NEAR(firsts[1], 2000, 100);
    EXPECT_NEAR(firsts[2], 1000, 100);
}

TEST(RandomNumber, LeavesOutOnlyABlankFirstElement) {
    Random random(1);
    EXPECT_THAT(randomize<int>(random, {}), IsEmpty());
    // The leading 0 goes and the last one stays.
    EXPECT_THAT(randomize<int>(random, {0, 5, 0}), UnorderedElementsAre(5, 0));
    EXPECT_THAT(randomize<std::string>(random, {"", "a", "b"}), UnorderedElementsAre("a", "b"));
    // A blank element that stands alone is kept.
    EXPECT_THAT(randomize<void*>(random, {nullptr}), ElementsAre(nullptr));
}

} // namespace
} // namespace tw::randomNumber

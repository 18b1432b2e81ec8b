#include "platform/desktop/PoseCache.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

constexpr int side = 10;
constexpr std::size_t poseBytes = sizeof(std::uint32_t) * side * side;

/// Plays a loop of poses, one a frame, and counts the sprites made in each round of it.
std::vector<int> madePerRound(int poses, int rounds, std::size_t budgetBytes) {
    PoseCache cache;
    std::vector<int> made;
    for (int round = 0; round < rounds; ++round) {
        made.push_back(0);
        for (int pose = 0; pose < poses; ++pose) {
            const PoseCache::Key key{.bitmap = {"arm.webp", side, side}, .a = 1, .b = pose * 0.01, .c = 0, .d = 1};
            cache.sprite(key, [&] {
                ++made.back();
                return Sprite{makeSurface(side, side), {0, 0, side, side}};
            });
            cache.endFrame(budgetBytes);
        }
    }
    return made;
}

TEST(PoseCacheTest, KeepsALoopOfPosesFromItsSecondRoundWithinTheBudget) {
    // A puppet's loop of twenty frames, or an item that swells and shrinks in thirty.
    EXPECT_EQ(madePerRound(20, 4, 20 * poseBytes), (std::vector{20, 20, 0, 0}));
    EXPECT_EQ(madePerRound(30, 3, 30 * poseBytes), (std::vector{30, 30, 0}));
    // A larger loop keeps what fits, rather than each pose pushing out the next one wanted.
    EXPECT_EQ(madePerRound(20, 4, 5 * poseBytes), (std::vector{20, 20, 15, 15}));
    EXPECT_EQ(madePerRound(20, 2, 0), (std::vector{20, 20}));
}

TEST(PoseCacheTest, PosesThatWouldNotBeKeptPassWithoutASpriteAndTheLoopKeepsTheSameOnes) {
    // As `madePerRound` with 5 poses' budget, but a pose that would be let go at the end of its frame is drawn
    // without a sprite.
    PoseCache cache;
    std::vector<int> made;
    std::vector<int> passed;
    for (int round = 0; round < 4; ++round) {
        made.push_back(0);
        passed.push_back(0);
        for (int pose = 0; pose < 20; ++pose) {
            const PoseCache::Key key{.bitmap = {"arm.webp", side, side}, .a = 1, .b = pose * 0.01, .c = 0, .d = 1};
            if (cache.passes(key, poseBytes)) {
                cache.passed(key);
                ++passed.back();
            } else {
                cache.sprite(key, [&] {
                    ++made.back();
                    return Sprite{makeSurface(side, side), {0, 0, side, side}};
                });
            }
            cache.endFrame(5 * poseBytes);
        }
    }
    EXPECT_EQ(made, (std::vector{0, 5, 0, 0}));
    EXPECT_EQ(passed, (std::vector{20, 15, 15, 15}));
}

TEST(PoseCacheTest, MakesAPoseOnceWhileAnItemShowsIt) {
    // A cut layer shown twice, and again by an item that comes later; the budget decides only what is kept once no
    // item shows it.
    for (const std::size_t budgetBytes : {std::size_t{0}, poseBytes}) {
        PoseCache cache;
        cache.endFrame(budgetBytes);
        const PoseCache::Key key{.bitmap = {"layer.webp", side, side}, .a = 1, .b = 0, .c = 0, .d = 5};
        int made = 0;
        const auto ask = [&] {
            return cache.sprite(key, [&] {
                ++made;
                return Sprite{makeSurface(side, side), {0, 0, side, side}};
            });
        };
        std::vector<Sprite> shown{ask(), ask()};
        cache.endFrame(budgetBytes);
        cache.forgetUnshown();
        shown.push_back(ask());
        cache.endFrame(budgetBytes);
        EXPECT_EQ(made, 1) << budgetBytes;
        EXPECT_EQ(shown[0].surface, shown[1].surface) << budgetBytes;
        EXPECT_EQ(shown[0].surface, shown[2].surface) << budgetBytes;
        // Once the items let go, only a kept pose is still at hand.
        shown.clear();
        cache.forgetUnshown();
        ask();
        EXPECT_EQ(made, budgetBytes == 0 ? 2 : 1) << budgetBytes;
    }
}

TEST(PoseCacheTest, KeepsAPoseThatALaterFrameAsksForNotOneThatTwoItemsOfAFrameShow) {
    // The layers of a dish that zooms in share each pose once, and never come again.
    PoseCache cache;
    cache.endFrame(10 * poseBytes);
    const PoseCache::Key key{.bitmap = {"layer.webp", side, side}, .a = 2, .b = 0, .c = 0, .d = 2};
    int made = 0;
    const auto ask = [&] {
        cache.sprite(key, [&] {
            ++made;
            return Sprite{makeSurface(side, side), {0, 0, side, side}};
        });
    };
    std::vector<int> madeBy;
    for (const int items : {2, 1, 1}) {
        for (int item = 0; item < items; ++item)
            ask();
        cache.endFrame(10 * poseBytes);
        madeBy.push_back(made);
    }
    EXPECT_EQ(madeBy, (std::vector{1, 2, 2}));
}

} // namespace
} // namespace tw

/*
 * Checks the delays, intervals and tweens that a clip owns, by the number of the frame on which
 * they fire. The stage makes 30 frames a second here, so 100 ms are three frames and a tween of
 * one second ends on the thirtieth. Timers and tweens belong to the clip that starts them, even if
 * a tween moves another clip, and end when that clip is removed.
 */
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

struct TimeTest : testing::Test {
    Callback noteFrame() {
        return [this] { frames.push_back(stage.frameCount()); };
    }

    TestStage stage;
    Clip& clip = stage.top().add<Clip>();
    std::vector<long> frames;
};

TEST_F(TimeTest, DelaysAndCountedIntervalsFireOnTheirFrames) {
    clip.every(100, noteFrame(), 3);
    // 500 ms end on frame 15. A delay of 0 set there fires on the next frame, 16, and not within
    // the same pass.
    clip.after(500, [&] { clip.after(0, noteFrame()); });
    // Cancelled at once, so nothing is noted on frame 6 except by the interval.
    clip.cancel(clip.after(200, noteFrame()));
    stage.frames(60);
    EXPECT_THAT(frames, ElementsAre(3, 6, 9, 16));
}

TEST_F(TimeTest, NothingOfARemovedClipFiresOrMovesOnEvenInTheSamePass) {
    Clip& other = stage.top().add<Clip>();
    Clip& selfMoved = stage.top().add<Clip>();
    clip.after(100, [&] { clip.removeFromParent(); });
    // Due on the same frame as the removal above and set after it, so it must be dropped although
    // its time has come.
    clip.after(100, noteFrame());
    // The owner goes on frame 3, which leaves `other` at 3/30 of 300, that is 30, without a
    // completion.
    clip.tween(other, 1, {.x = 300, .ease = Ease::Linear}, noteFrame());
    selfMoved.tween(selfMoved, 1, {.x = 300}, noteFrame());
    stage.frames(60);
    EXPECT_EQ(other.x, 30) << "the owner went on the third frame";
    EXPECT_EQ(selfMoved.x, 300);
    EXPECT_THAT(frames, ElementsAre(30));
}

TEST_F(TimeTest, ANewTweenOfAPropertyReplacesTheOldAndItsCompletion) {
    clip.tween(clip, 1, {.rotation = -60}, [] { FAIL() << "the replaced turn completed"; });
    clip.tween(clip, 1, {.x = 30, .ease = Ease::Linear}, noteFrame());
    stage.frames(10);
    EXPECT_NEAR(clip.x, 10, 1e-9);
    // Starts on frame 10 and replaces the first turn, so it ends on 40. The tween of x has another
    // property and ends undisturbed on 30.
    clip.tween(clip, 1, {.rotation = 0}, noteFrame());
    stage.frames(60);
    EXPECT_THAT(frames, ElementsAre(30, 40));
    EXPECT_EQ(clip.rotation, 0);
}

TEST(Ease, EveryCurveButHoldLeadsFromStartToEndWithoutALeap) {
    for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::CubicInOut, Ease::QuinticOut,
                            Ease::ElasticInOut, Ease::ElasticOut, Ease::BackOut, Ease::BounceOut}) {
        // Compares neighbouring samples, 0.001 apart in time. A difference of up to 0.03 leaves
        // room for steep curves but catches a sudden jump.
        for (int step = 1; step <= 1000; ++step)
            ASSERT_NEAR(eased(ease, step / 1000.0), eased(ease, (step - 1) / 1000.0), 0.03) << static_cast<int>(ease);
    }
}

} // namespace
} // namespace tw

// The rules of the carrot cake's special steps, in the whole game.
#include "support/GameTest.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

class CarrotCake : public GameTest {
protected:
    using GameTest::tap;

    void open(std::string_view scene) {
        rig.jump(11, playing(11, scene).number);
        wait(3);
    }
    bool shows(std::string_view path) {
        const Node* node = step().find(path);
        return node && node->visible;
    }
    // Declaring this overload would hide the base's tap for points, which the using line above
    // brings back.
    void tap(std::string_view path) { tap(at(path).stageBounds().centre()); }
    void robotPlaysUntil(const std::function<bool()>& reached) {
        playUntil(reached);
        // The robot may have stopped with the finger down; lifting it here keeps its press out of
        // the test's own gestures.
        give(Input::Kind::Up, rig.stage().pointer());
    }
    /// Waits until a mole shows that frame of its pop, and answers its path.
    std::string moleOn(int frame) {
        // Gives up after 300 frames and then answers a sentence in place of a path.
        for (int frames = 0; frames < 300; ++frames) {
            rig.runFrames(1);
            for (const char* mole : {"dragbg.item1", "dragbg.item2", "dragbg.item3"}) {
                // A mole that merely rests on this frame does not count, hence the check that it
                // is playing.
                if (at(mole).currentFrame() == frame && at(mole).playing())
                    return mole;
            }
        }
        return "no mole pops";
    }
};

TEST_F(CarrotCake, AMoleCountsOncePerPopAndOnlyWhileItIsUp) {
    open(shopOf(11).scene);
    robotPlaysUntil([&] { return shows("nextbt"); });
    tap("nextbt"); // The last good is still flying, and lands in a shop that is gone.
    const Clip& counter = at("dragbg.loader1");

    // Frames 4 and 22 lie just outside the span in which a mole can be hit; 5 and 21, tapped
    // below, are still inside.
    tap(moleOn(4));
    tap(moleOn(22));
    EXPECT_EQ(counter.currentFrame(), 1);
    EXPECT_FALSE(counter.visible);

    int hits = 0;
    for (const int frame : {5, 21, 10, 10, 10}) {
        const Point mole = at(moleOn(frame)).stageBounds().centre();
        tap(mole);
        tap(mole);
        // The second tap on the same pop adds nothing, so the counter stands at 2 after the first
        // mole and at 6 after the fifth.
        EXPECT_EQ(counter.currentFrame(), 1 + ++hits);
    }
    EXPECT_FALSE(shows("dragbg.item1") || shows("dragbg.item2") || shows("dragbg.item3"));
    EXPECT_FALSE(shows("dragbg.hand_mc"));
    rig.runFrames(46);
    EXPECT_FALSE(counter.visible);
    EXPECT_EQ(at("dragbg.hand_mc").position(), (Point{397, 276}));
}

TEST_F(CarrotCake, ASwipeOfOneMoveAsksToTryAgainAndCutsNothing) {
    open("mirelo11/level2");
    robotPlaysUntil([&] { return shows("cheese_mc.ch.arrow_mc"); });
    const Point cheese = at("cheese_mc").position();
    // A tap without any move is no swipe at all and does not bring up try_mc.
    tap(cheese);
    EXPECT_FALSE(shows("try_mc"));

    give(Input::Kind::Down, cheese);
    // The whole distance comes in a single move, which is too few for a cut however long it is.
    give(Input::Kind::Move, cheese + Point{0, 40});
    give(Input::Kind::Up, cheese + Point{0, 40});
    EXPECT_TRUE(shows("try_mc"));
    rig.runFrames(35);
    EXPECT_FALSE(shows("try_mc"));
    EXPECT_EQ(at("cheese_mc.ch").currentFrame(), 2);
}

TEST_F(CarrotCake, GratingEndsWhenTheHeapHasFilledByItself) {
    open("mirelo11/level3");
    const Clip& heap = at("bowl.bowl");
    robotPlaysUntil([&] { return heap.currentFrame() >= 79; });
    // Left alone, the heap fills on from where the robot stopped, but halts at 83.
    rig.runFrames(10);
    ASSERT_EQ(heap.currentFrame(), 83);

    // The last frame needs one more move of the pointer, and the step then advances once.
    give(Input::Kind::Move, at("bowl").position());
    EXPECT_EQ(heap.currentFrame(), 84);
    rig.runFrames(framesPerSecond);
    EXPECT_EQ(noted("advance"), 1);
}

TEST_F(CarrotCake, TapsOnTheStandMixerPlayNoSegmentWithoutItsIngredient) {
    open("mirelo11/level7");
    for (int taps = 0; taps < 3; ++taps) {
        // Each tap is given a second to start something, yet the bowl must stay on frame 2.
        tap("bowl.bt");
        rig.runFrames(framesPerSecond);
        EXPECT_EQ(at("bowl").currentFrame(), 2);
    }
}

} // namespace
} // namespace tw

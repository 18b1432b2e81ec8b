/*
 * Tests pours driven by accelerometer readings, and mixers that run while a finger is held down.
 * An item is dropped on the bowl to begin its turn; tilt() or shake() then delivers one reading at
 * a time, while stage.wait() and stage.frames() let the turning and the bowl's timeline run. The
 * overlay's frame tells whether the step is still asking for the gesture.
 */
#include "KitTest.h"

namespace tw::kit {
namespace {

using Pours = KitTest;

TEST_F(Pours, OnlyATiltBetweenTheBoundsPoursAndTiltingBackTakesItBack) {
    begin({{20, stop}}, {use(1, TiltPour{})});
    drag(1, overBowl);
    EXPECT_EQ(part(1).position(), (Point{450, 420}));
    // None of these starts a pour, but 0.5 does: one bound lies between 0.3 and 0.5, the other
    // between 0.5 and 0.7.
    for (const double x : {0.3, 0.7, -0.5}) {
        tilt(x);
        EXPECT_EQ(hintShown(), 1) << x;
    }
    tilt(0.5);
    stage.wait(500);
    EXPECT_EQ(hintShown(), 0);
    // Half a second into the turn it can still be taken back: the item straightens, the hint
    // returns and the bowl has not moved.
    tilt(0.1);
    stage.wait(2000);
    EXPECT_EQ(hintShown(), 1);
    EXPECT_EQ(part(1).rotation, 0);
    EXPECT_EQ(frameOf("bowl"), 1);

    tilt(0.5);
    // After a full second the pour no longer depends on the tilt, so the next reading of 0.1
    // cannot undo it.
    stage.wait(1000);
    tilt(0.1);
    stage.wait(1000);
    EXPECT_FALSE(part(1).visible);
    EXPECT_EQ(frameOf("bowl"), 20);
}

TEST_F(Pours, WithoutTiltBackATurnAlwaysCompletes) {
    table.style.pour.tiltBack = false;
    table.style.hints.parkingFrame = 12;
    begin({}, {use(1, TiltPour{}).with(&Style::pour, &Style::Pour::turnAngle, -40)});
    drag(1, overBowl);
    tilt(0.5);
    // Follows the tilt at once, before any turning; with tiltBack off, the item still reaches its
    // full angle of -40.
    tilt(0.1);
    stage.wait(1000);
    EXPECT_EQ(part(1).rotation, -40);
    EXPECT_TRUE(part("bowl").playing());
    EXPECT_FALSE(overlay.visible);
    EXPECT_EQ(overlay.currentFrame(), 12);
}

TEST_F(Pours, EachStopOfAShakeSegmentTakesBothHalvesOfAShake) {
    begin({{3, stop}, {6, stop, tweenfun}}, {use(1, ShakePour{})});
    drag(1, overBowl);
    EXPECT_EQ(part(1).rotation, -120);
    // Half a shake: the bowl stays on 1 until the opposite reading comes.
    tilt(0.5);
    stage.frames(10);
    EXPECT_EQ(frameOf("bowl"), 1);
    tilt(-0.5);
    stage.frames(10);
    EXPECT_EQ(frameOf("bowl"), 3);
    EXPECT_EQ(hintShown(), 2);
    shake();
    stage.frames(10);
    shake();
    stage.frames(10);
    EXPECT_EQ(frameOf("bowl"), 6);
    EXPECT_EQ(hintShown(), 0);
}

TEST_F(Pours, WithoutAnAccelerometerTheVesselPassesShakeStopsButNoStopThatWaitsForATap) {
    device.accelerometer.setSupported(false);
    table.style.back.item = false;
    begin({{2, stop, tweenfun}, {{4, 6}, stop}, {8, stop, onPress("hit", play)}, {10, stop, hhh}, {12, stop, tweenfun}},
          {use(1, TiltPour{}), use(2, ShakePour{}).on(hhh, vesselTap("bowl.hit", {0, -100}))});
    drag(1, overBowl);
    stage.frames(1);
    drag(2, overBowl);
    EXPECT_EQ(hintShown(), 0);
    // Once item 2 is dropped, the bowl runs through the stops on 4 and 6 and halts on 8, where a
    // press is wanted. Each tap leads to the next stop, and the third finds nothing armed on 12.
    for (const int frame : {8, 10, 12}) {
        stage.frames(30);
        EXPECT_EQ(frameOf("bowl"), frame);
        tap("bowl.hit");
    }
    stage.frames(30);
    EXPECT_EQ(frameOf("bowl"), 12) << "a tap counts once per arming";
    EXPECT_EQ(root.advances, 1);
}

TEST_F(Pours, AHoldRunsOnlyUnderANewPressAndLeavesTheNextBatchItsBlocker) {
    const Hold hold{.hint = 3, .sound = "stir3", .stopFrame = 12, .lamp = "bowl.bt"};
    begin({{12, stop, tweenfun}}, {use(1, mixer(hold)).noReturn(), batchChange({1}, {})});
    drag(1, overBowl);
    EXPECT_EQ(hintShown(), 3);
    stage.pointerDown(nowhere);
    stage.frames(10);
    EXPECT_EQ(frameOf("bowl"), 2) << "the finger came down before the pad was armed";
    stage.pointerUp(nowhere);

    // A new press runs the bowl one frame per display frame: from 2, four frames lead to 6, and
    // letting go keeps it there.
    stage.pointerDown(nowhere);
    stage.frames(4);
    EXPECT_EQ(root.heldSound, "stir3");
    EXPECT_EQ(frameOf("bowl.bt"), 2);
    stage.pointerUp(nowhere);
    stage.frames(4);
    EXPECT_EQ(frameOf("bowl"), 6);
    EXPECT_EQ(root.heldSound, "");

    stage.pointerDown(nowhere);
    stage.frames(10);
    EXPECT_EQ(frameOf("bowl"), 12);
    EXPECT_EQ(root.heldSound, "");
    EXPECT_EQ(frameOf("bowl.bt"), 1);
    EXPECT_FALSE(root.clip().buttonMode || overlay.visible || armed("stop_mc"));
    // The batch change that follows has put up its blocker, so the end of the hold must not take
    // it down.
    EXPECT_TRUE(part("stop_mc").visible);
}

TEST_F(Pours, AHoldThatIsCalledForTwiceRunsOnceAndNotAfterItsEnd) {
    table.answers = {{mixCallFun, Hold{.hint = 3, .stopFrame = 10, .wholeScreen = true}}};
    begin({}, {mixCallFun, mixCallFun, delay(5000)});
    stage.wait(100);
    stage.pointerDown(nowhere);
    // From frame 1, three display frames lead to 4, so the second call has not doubled the speed.
    stage.frames(3);
    EXPECT_EQ(frameOf("bowl"), 4);
    stage.frames(10);
    // A call after the stop frame has been reached must not bring the hint back.
    step->call(mixCallFun);
    EXPECT_EQ(hintShown(), 0);
}

} // namespace
} // namespace tw::kit

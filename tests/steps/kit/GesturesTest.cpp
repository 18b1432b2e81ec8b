/*
 * Drives the pointer tools and tap gestures of the kit through short scripts and reads the outcome
 * from clip frames, sounds and the step's state. Each test hands begin() the vessel's cues and a
 * script; input then moves the vessel from stop to stop, and a cue on a stop reports back to the
 * script or starts the next gesture. Gestures that a cue starts by name are entered in
 * table.answers before begin(). Where a script ends in a long delay, it keeps the step alive while
 * late input is tried.
 */
#include "KitTest.h"

namespace tw::kit {
namespace {

using testing::ElementsAre;
using Gestures = KitTest;

TEST_F(Gestures, ARubToolCountsMovesOverItsTargetAndThenJumps) {
    begin({{4, "cleaningTable"}, {8, "skipped"}, {10, stop, tweenfun}},
          {use(1, RubTool{.hint = 4, .threshold = 5, .jumpFrame = 10}).silent().noReturn()});
    tap(1);
    // Ten moves, twice the threshold, count for nothing away from the bowl: the loader does not
    // even appear.
    wiggle(nowhere, 10);
    EXPECT_FALSE(part("loader").visible);
    wiggle(overBowl, 3);
    EXPECT_EQ(frameOf("loader"), 4);
    EXPECT_EQ(hintShown(), 4);
    // With the three before, eight moves have been made over the bowl, past the threshold of 5.
    wiggle(overBowl, 5);
    EXPECT_EQ(frameOf("bowl"), 10);
    EXPECT_FALSE(part("loader").visible || part(1).visible || stage.dragged());
    // The cue on frame 4 ran, while the jump to 10 passed over the one on frame 8.
    EXPECT_THAT(root.sounds, ElementsAre("cleaningTable"));
    EXPECT_TRUE(step->finished());
}

TEST_F(Gestures, ARubToolWithoutAJumpFliesBackFromWhereItIs) {
    begin({}, {use(1, RubTool{.hint = 4, .threshold = 3, .companion = "item.ob", .movesPerFrame = 3})});
    tap(1);
    // Three moves make one frame, so five bring the companion from 1 to 2 only. The tool names it
    // item.ob, and for item 1 that is item1.ob.
    wiggle(overBowl, 5);
    EXPECT_EQ(frameOf("item1.ob"), 2);
    wiggle(overBowl, 1);
    EXPECT_EQ(part(1).position(), overBowl);
    // No more input comes: the wait alone brings the tool home.
    stage.wait(1000);
    EXPECT_EQ(part(1).position(), (Point{800, 600}));
    EXPECT_TRUE(step->finished());
}

TEST_F(Gestures, AStirCountsInsideItsBoxAndAMotorFallsSilentWhenThePointerRests) {
    const StirTool mixing{
        .hint = 3, .box = {250, 350, 520}, .sound = "Mixer", .stopFrame = 20, .soundRule = StirSound::motor};
    begin({{21, stop, tweenfun}}, {use(1, mixing).noReturn()});
    tap(1);
    EXPECT_FALSE(part(1).visible);
    // x 300 lies between 250 and 350, but y 560 is beyond 520. A move counts only if it is inside
    // the box and also touches the bowl.
    wiggle({300, 560}, 4);
    EXPECT_EQ(frameOf("bowl"), 1) << "touching, but below the box";
    wiggle({300, 100}, 4);
    EXPECT_EQ(frameOf("bowl"), 1) << "in the box, but not touching";
    EXPECT_EQ(root.heldSound, "Mixer");

    // The held sound needs only the box, not the touch. It lasts ten display frames without a move
    // and stops on the eleventh; the next move starts it again, hence the second Mixer in the list
    // below.
    stage.frames(10);
    EXPECT_EQ(root.heldSound, "Mixer");
    stage.frames(1);
    EXPECT_EQ(root.heldSound, "");
    wiggle(overBowl, 4);
    EXPECT_EQ(frameOf("bowl"), 5);
    EXPECT_EQ(frameOf("objj.ob"), 4);
    EXPECT_THAT(root.sounds, ElementsAre("objpick", "Mixer", "Mixer"));

    // 25 is past the stop frame of 20. The next move, even away from the bowl, puts the clip on
    // 21, where the cue ends the turn.
    part("bowl").gotoAndStop(25);
    wiggle(nowhere, 1);
    EXPECT_EQ(frameOf("bowl"), 21) << "a clip that has run past its stop frame ends the stir as well";
    EXPECT_TRUE(step->finished());
    EXPECT_FALSE(stage.top().hasListener(events::Move) || part("objj").visible);
}

// A sound rule and the number of starts it should give over two tools in a row.
struct TwoStirs {
    StirSound rule;
    /// How often the sound has started when the second pass is under way.
    int starts;
};
class StirSounds : public KitTest, public testing::WithParamInterface<TwoStirs> {};

TEST_P(StirSounds, OnlyAMotorStartsAfreshWithTheNextToolAndAnyAfterLeavingTheBox) {
    const auto pass = [](int item, int stopFrame) {
        const StirTool stir{
            .hint = 3, .box = {250, 350}, .sound = "Mixer", .stopFrame = stopFrame, .soundRule = GetParam().rule};
        return use(item, stir).silent().noReturn();
    };
    // Each tool goes on to the frame after its stop frame, so the cues stand on 5 and 51. Three
    // moves bring the bowl from 1 to 4 and the turn to 5; three more with the second tool reach 8,
    // well short of 50.
    begin({{{5, 51}, stop, tweenfun}}, {pass(1, 4), pass(2, 50)});
    for (const int item : {1, 2}) {
        tap(item);
        wiggle(overBowl, 3);
    }
    ASSERT_EQ(frameOf("bowl"), 8);
    EXPECT_EQ(std::ssize(root.sounds), GetParam().starts);
    // One move outside the box ends the entry, so coming back adds one start under each of the
    // rules.
    wiggle(nowhere, 1);
    wiggle(overBowl, 3);
    EXPECT_EQ(std::ssize(root.sounds), GetParam().starts + 1);
    EXPECT_EQ(root.heldSound, "Mixer");
}

INSTANTIATE_TEST_SUITE_P(Kit, StirSounds,
                         testing::Values(TwoStirs{StirSound::perEntry, 1}, TwoStirs{StirSound::perEntryOverOthers, 1},
                                         TwoStirs{StirSound::motor, 2}));

TEST_F(Gestures, ACarriedPieceCountsOnlyOverItsNextVessel) {
    // Set before begin(), which adds the bowl's own cues to this list.
    table.cues = {{"bowl1", {{{2, 3}, stop, truefun2}}}};
    begin({{{2, 3}, stop, truefun}},
          {use(1, DropIn{})
               .noReturn()
               .on(truefun, CarryOver{.into = "bowl1", .look = to(2)})
               .on(truefun2, when(onFrame(3, "bowl1"), endTurn(), CarryOver{.into = "bowl", .look = to(1)}))});
    drag(1, overBowl);
    stage.frames(1);
    EXPECT_EQ(part("hand_mc").position(), (Point{700, 100}));
    EXPECT_EQ(frameOf(1), 2);
    EXPECT_GT(step->childIndex(part(1)), step->childIndex(part("hand_mc")));
    // The piece now waits for bowl1, so the first two releases do nothing. The third brings bowl1
    // to 2 and turns the piece back to the bowl, the fourth is over the wrong vessel, and the
    // fifth brings the bowl to 3.
    for (const Point release : {overBowl, nowhere, overBowl1, overBowl1, overBowl}) {
        stage.tap(release);
        stage.frames(5);
    }
    EXPECT_EQ(frameOf("bowl"), 3);
    EXPECT_EQ(frameOf("bowl1"), 2);
    // This brings bowl1 to 3, where the condition ends the turn instead of carrying on.
    stage.tap(overBowl1);
    stage.frames(1);
    EXPECT_TRUE(step->finished());
}

TEST_F(Gestures, AVesselRubTakesTwoMovesOverTheAreaAndOnlyAtARubStop) {
    table.answers = {{bowladd, VesselRub{}}};
    begin({{1, bowladd}, {5, stop}}, {delay(5000)});
    // A press that ends where it began leaves the bowl on frame 1.
    stage.drag(overBowl, overBowl);
    stage.pointerDown(overBowl);
    wiggle(nowhere, 3);
    wiggle(overBowl, 1);
    EXPECT_EQ(frameOf("bowl"), 1);
    wiggle(overBowl, 1);
    stage.pointerUp(overBowl);
    stage.frames(10);

    // Frame 5 stops the bowl but does not call bowladd, so rubbing there moves nothing and makes
    // no second click.
    stage.pointerDown(overBowl);
    wiggle(overBowl, 4);
    EXPECT_EQ(frameOf("bowl"), 5);
    EXPECT_THAT(root.sounds, ElementsAre("click"));
}

TEST_F(Gestures, ASwipeCountsMovesAnywhereAndTheLastStopEndsTheStep) {
    table.answers = {
        {swipefun, Swipe{.arrow = "bowl.arrow_mc", .finish = fromFrame(4), .tryAgainAt = Point{600, 300}}}};
    begin({{{1, 5}, stop, later(1000, swipefun)}}, {waitFor(tweenfun)});
    EXPECT_FALSE(armed("bowl"));
    stage.wait(500);
    // Too short a swipe: the arrow stays and try_mc appears.
    stage.drag(overBowl, nowhere);
    EXPECT_TRUE(part("try_mc").visible && part("bowl.arrow_mc").visible);
    stage.pointerDown(overBowl);
    wiggle(nowhere, 2);
    EXPECT_FALSE(part("bowl.arrow_mc").visible || armed("bowl"));
    stage.frames(3);
    // The bowl has stopped on 5, which meets fromFrame(4), so the delayed call ends the step
    // instead of asking for another swipe.
    stage.wait(1000 + 500 + 750);
    EXPECT_EQ(root.advances, 0);
    stage.frames(1);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(Gestures, ATapItemWaitsForItsFlagOpensAndThenPoursOncePerCue) {
    constexpr Flag gap1{"gap1"};
    begin({{4, stop, itemfun1}, {8, stop, tweenfun}},
          {use(1, TapToPour{.sound = "bottleopen", .soundsOnce = true, .poursAgain = true, .gate = gap1})});
    // The flag is not set yet, so this tap must neither open the item nor sound.
    tap(1);
    step->set(gap1);
    // The first tap only opens the item and leaves the bowl on 1. The next two pour to the stops
    // on 4 and 8; the last finds the turn over.
    for (const int frame : {1, 4, 8, 8}) {
        tap(1);
        stage.frames(10);
        EXPECT_EQ(frameOf("bowl"), frame);
    }
    EXPECT_THAT(root.sounds, ElementsAre("bottleopen"));
    EXPECT_TRUE(step->finished());
}

TEST_F(Gestures, ALateCallForAPacedTapDoesNothing) {
    table.answers = {{clickf, PacedTap{.squirt = "item1.ob", .lastStop = 6}}};
    begin({{{2, 4, 6}, stop, later(500, clickf)}, {9, stop, tweenfun}}, {clickf, waitFor(tweenfun), delay(5000)});
    // A tap on each of 90 display frames yields just three clicks, so those that come between the
    // paced ones are dropped.
    for (int frame = 0; frame < 90; ++frame) {
        tap(1);
        stage.frames(1);
    }
    EXPECT_EQ(frameOf("bowl"), 9);
    EXPECT_THAT(root.sounds, ElementsAre("click", "click", "click"));
}

TEST_F(Gestures, TheKnobTakesOneTapPerPhase) {
    begin({}, {StoveKnob{.knob = 2, .hand = {0, -50, 2}, .flame = "try_mc", .heldSound = "fireburing"}, delay(500)});
    EXPECT_EQ(part("hand_mc").position(), (Point{1000, 550}));
    tap(2);
    // The second tap falls in the same phase, so it must not turn the knob on or click again.
    tap(2);
    EXPECT_EQ(frameOf(2), 2);
    EXPECT_TRUE(part("try_mc").visible);
    EXPECT_THAT(root.sounds, ElementsAre("click", "fireburing"));
}

TEST_F(Gestures, CreamIsSpreadUntilTheTrailingToolHasTouchedEveryHotSpot) {
    begin({}, {use(2, CreamSpread{.hint = 6, .holder = 2})});
    tap(2);
    wiggle(nowhere, 2);
    const auto mask = part("bowl.ercake").eraseMask;
    EXPECT_TRUE(mask->holes().empty());
    // Three moves on one spot make three holes but advance the loader once, as a hot spot counts
    // only the first time.
    wiggle({150, 470}, 3);
    EXPECT_EQ(mask->holes().size(), 3U);
    EXPECT_EQ(frameOf("loader_mc1.mc"), 2);
    // Moves to 195, 240, 285, 330 and 375: five more hot spots, six with the first, and so six
    // sounds.
    for (double x = 195; x < 400; x += 45)
        stage.pointerMove({x, 470});
    EXPECT_EQ(std::ranges::count(root.sounds, "creamapply"), 6);
    EXPECT_EQ(part("bowl.ercake").alpha, 0);
    EXPECT_FALSE(part("bowl.ercake").eraseMask || part(1).visible);
    EXPECT_TRUE(step->finished());
}

TEST_F(Gestures, APieceComesBackUntilItsSlotsAreFull) {
    const SlotFill fill{
        .slots = {"bowl.ss1", "bowl.ss2", {"bowl.ss2", 4}}, .waitMilliseconds = 600, .handBack = Spot{0, -120}};
    begin({}, {use(1, fill)});
    drag(1, overBowl);
    // The first drop fills ss1, so ss2 is still on 1; the second brings ss2 to 4 and the third to
    // 8. After each wait the piece is back on the pointer, and a tap over the bowl is enough to
    // drop it.
    for (const int secondSlot : {1, 4}) {
        stage.wait(600);
        EXPECT_EQ(frameOf("bowl.ss2"), secondSlot);
        EXPECT_FALSE(step->finished());
        stage.tap(overBowl);
    }
    stage.wait(600);
    EXPECT_EQ(frameOf("bowl.ss2"), 8);
    EXPECT_TRUE(step->finished());
}

TEST_F(Gestures, EachPhaseTakesOneFlavourAndNoneComesAfterNext) {
    begin({}, {FlavourChoice{{1100, 300}, {1500, 300}, {{10, delay(100)}, {20, delay(100)}}}});
    stage.wait(500);
    tap("panel.c2");
    // Comes in the same phase as the tap on c2, so it is ignored: the choice stays 2 and the bowl
    // shows 20, the frame of the second flavour.
    tap("panel.c1");
    EXPECT_EQ(root.state().emoji1, 2);
    EXPECT_EQ(frameOf("bowl"), 20);
    stage.wait(2000);
    EXPECT_EQ(frameOf("panel.c1"), 1);
    EXPECT_EQ(frameOf("panel.c2"), 2);

    tap("panel.c1");
    EXPECT_FALSE(part("next_bt").visible);
    stage.wait(700);
    tap("next_bt");
    stage.wait(2000);
    EXPECT_FALSE(armed("panel.c2"));
    EXPECT_EQ(root.state().emoji1, 1);
    EXPECT_EQ(root.advances, 1);
}

} // namespace
} // namespace tw::kit

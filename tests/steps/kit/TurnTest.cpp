/*
 * Follows whole turns of a step: an item is offered, picked up, dropped or missed, put back, and
 * the step then advances. The script decides which items are armed and in what order, while cues
 * on the bowl's frames report that a turn is done. Many checks come in pairs around a wait, since
 * slides, flights and the final advance take time; moving or shortening a wait can change which
 * state is seen.
 */
#include "KitTest.h"

namespace tw::kit {
namespace {

using testing::ElementsAre;
using Turns = KitTest;

TEST_F(Turns, AnItemIsOfferedUsedAndPutBackAndTheStepAdvancesOnce) {
    table.style.faces = {.created = 2, .dropping = 3, .done = 9};
    begin({{3, "Milk"}, {5, stop, tweenfun}}, {slide(1, {850, 550}), use(1, DropIn{})});
    EXPECT_FALSE(armed(1));
    EXPECT_EQ(frameOf("smile_mc"), 2);
    stage.wait(500);
    EXPECT_EQ(part("hand_mc").position(), (Point{850, 450}));
    EXPECT_FALSE(armed(2));

    drag(1, overBowl);
    EXPECT_FALSE(part(1).visible || part("item1.shadowobj").visible || part("hand_mc").visible);
    // Four display frames bring the bowl from 1 to 5, through the Milk cue on 3 to the one that
    // ends the turn.
    stage.frames(4);
    EXPECT_EQ(part(1).position(), (Point{420, 420}));
    stage.wait(1000);
    // The item goes back to where the slide had brought it, not to its first place in the scene.
    EXPECT_EQ(part(1).position(), (Point{850, 550}));
    EXPECT_EQ(frameOf(1), 2);
    EXPECT_TRUE(part("item1.shadowobj").shown());
    EXPECT_EQ(frameOf("smile_mc"), 9);
    EXPECT_THAT(root.sounds, ElementsAre("objpick", "Milk"));

    // Both ask for an end that is already under way; the final count shows that they add no second
    // advance.
    step->call(tweenfun);
    step->conclude();
    stage.wait(750);
    EXPECT_EQ(root.advances, 0);
    stage.wait(3000);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(Turns, AMissedBottleFliesBackAndClosesButAProxyStaysOnThePointer) {
    // The bowl stops one frame further with each drop, so the first item ends its turn on 2 and
    // the second on 3.
    begin({{{2, 3}, stop, tweenfun}}, {use(1, DropIn{}).bottle().noReturn(), use(2, DropIn{}).proxy({.look = to(4)})});
    drag(1, nowhere);
    EXPECT_EQ(frameOf(1), 2);
    EXPECT_FALSE(armed(1));
    stage.wait(1000);
    EXPECT_EQ(frameOf(1), 1);
    EXPECT_EQ(part(1).position(), (Point{800, 600}));
    drag(1, overBowl);
    stage.frames(1);

    drag(2, nowhere);
    stage.wait(2000);
    // Two seconds after the miss, obj is still on the pointer in place of item 2, so a tap over
    // the bowl drops it without a new pick-up.
    EXPECT_EQ(stage.dragged(), &part("obj"));
    EXPECT_EQ(frameOf("obj"), 4);
    EXPECT_EQ(frameOf(2), 2);
    stage.tap(overBowl);
    stage.frames(1);
    EXPECT_TRUE(step->finished());
    EXPECT_THAT(root.sounds, ElementsAre("bottleopen", "bottleopen", "objpick"));
}

class MissedShadows : public KitTest, public testing::WithParamInterface<bool> {};

TEST_P(MissedShadows, ComeBackWithTheMissedItemUnlessTheRecipeKeepsThemHidden) {
    // False means that the item comes back and can be used again while its shadow stays hidden.
    table.style.drop.shadowAfterMiss = GetParam();
    begin({{{2, 3}, stop, tweenfun}}, {use(1, DropIn{})});
    drag(1, nowhere);
    EXPECT_FALSE(part("item1.shadowobj").visible);
    stage.wait(1000);
    EXPECT_TRUE(part(1).visible && armed(1));
    EXPECT_EQ(part("item1.shadowobj").shown(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kit, MissedShadows, testing::Bool());

// Under each batch rule: whether the next item takes presses from the start, and whether stop_mc
// still blocks input 600 ms later.
struct BatchCase {
    Batch batch;
    bool armedAtOnce;
    bool blockedWhileSliding;
};

class Batches : public KitTest, public testing::WithParamInterface<BatchCase> {};

TEST_P(Batches, FadeTheUsedItemAndBringTheNext) {
    table.style.batch = GetParam().batch;
    begin({}, {batchChange({1}, {slide(2, {900, 500})}), use(2, DropIn{})});
    EXPECT_EQ(armed(2), GetParam().armedAtOnce);
    // An early tap must not upset the change: in the end item 2 is armed and the hand stands 100
    // above it.
    tap(2);
    stage.wait(600);
    EXPECT_FALSE(part(1).visible);
    EXPECT_EQ(part("stop_mc").visible, GetParam().blockedWhileSliding);
    stage.wait(400);
    EXPECT_TRUE(armed(2));
    EXPECT_FALSE(part("stop_mc").visible);
    EXPECT_EQ(part("hand_mc").position(), (Point{900, 400}));
}

INSTANTIATE_TEST_SUITE_P(Kit, Batches,
                         testing::Values(BatchCase{Batch::plain, false, true},
                                         BatchCase{Batch::offersTwice, true, true},
                                         BatchCase{Batch::unblocksEarly, false, false}));

TEST_F(Turns, HiddenItemsEnterFromTheRightWhenTheirTurnComes) {
    table.style.itemsEnter = true;
    begin({{{2, 3}, stop, tweenfun}}, {repeatUntil(onFrame(3), use(1, DropIn{}).proxy())});
    EXPECT_EQ(part(1).position(), (Point{1500, 600}));
    EXPECT_FALSE(part(2).visible);
    stage.wait(500);
    // The first piece brings the bowl to 2, so the turn repeats; the second brings it to 3 and
    // ends the repetition.
    for (int piece = 0; piece < 2; ++piece) {
        EXPECT_EQ(part(1).x, 800);
        drag(1, overBowl);
        stage.frames(1);
    }
    EXPECT_TRUE(step->finished());
}

TEST_F(Turns, APulsingItemStandsStillOncePressedAndTheNextButtonEndsTheStep) {
    table.style = {.endsWithNextButton = true,
                   .offer = {.pulse = Glow{}},
                   .press = {.targetGlow = Glow{}},
                   .back = {.item = false}};
    begin({{2, stop, ifItem(1, tweenfun)}, {3, stop, ifItem(2, tweenfun)}}, {onlyIfInstalled(), use(2, DropIn{})});
    stage.frames(5);
    EXPECT_TRUE(part(2).glow);
    stage.pointerDown(part(2).position());
    // Read right after the press. A value above 1 shows that the pulse had begun, and the same
    // value five frames later that it has stopped.
    const double scale = part(2).scaleX;
    stage.frames(5);
    EXPECT_GT(scale, 1);
    EXPECT_EQ(part(2).scaleX, scale);
    EXPECT_TRUE(!part(2).glow && part("bowl.bowlhit").glow);

    stage.pointerUp(overBowl);
    stage.wait(2000);
    EXPECT_EQ(root.nxt_btn().x, 0) << "the cue for item 1 must not report for item 2";
    // The bowl was left on 2 because that cue is for item 1 only. Playing on to 3 meets the cue
    // for item 2, which brings in the button; without a tap on it the step does not advance.
    part("bowl").play();
    stage.wait(3000);
    EXPECT_EQ(root.nxt_btn().x, 970);
    EXPECT_EQ(root.advances, 0);
}

TEST_F(Turns, OfSeveralOfferedItemsTheOneThatIsDroppedIsTheChoice) {
    const auto flavour = [](int item, int frame) {
        return use(item, DropIn{.vesselStart = to(frame)}).twoPressBottle();
    };
    begin({}, {OneOf{{flavour(1, 30), flavour(2, 60)}}});
    // The first press only opens the bottle, so nothing is on the pointer yet; a second press
    // picks it up.
    tap(1);
    EXPECT_EQ(stage.dragged(), nullptr);
    drag(1, nowhere);
    stage.wait(1000);
    EXPECT_EQ(frameOf(1), 2) << "it stays open";
    tap(2);
    drag(2, overBowl);
    // The bowl starts from the frame of the dropped item, not of item 1, which was tried first.
    EXPECT_EQ(frameOf("bowl"), 60);
    EXPECT_FALSE(armed(1) || armed(2));
}

TEST_F(Turns, AHookThatComesBeforeItsWaitIsNotLostAndAWrongEndFrameIsReported) {
    std::vector<std::string> faults;
    stage.onFault = [&](const std::string& fault) { faults.push_back(fault); };
    // The bowl ends on frame 1, so the step finishes but reports the difference.
    table.end = onFrame(9);
    // The cue on frame 1 calls twenf before the script waits for it. The call has to be
    // remembered, or the step would never finish.
    begin({{1, twenf}}, {waitFor(twenf)});
    EXPECT_TRUE(step->finished());
    EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("frame 1 instead of 9")));
}

TEST_F(Turns, NothingOfARemovedStepRunsOn) {
    begin({}, {meanwhile(sequence({delay(100), sound("click")})), use(1, TiltPour{})});
    drag(1, overBowl);
    // Three things are now pending: the delayed click, the tilt pour's listener and this timed
    // finish. Removing the step must cancel them all.
    step->finish(100);
    stage.deliver([&] { step->removeFromParent(); });
    // From here on the test does not touch step, as the removal may have freed it.
    stage.wait(1000);
    EXPECT_FALSE(device.accelerometer.hasListeners());
    EXPECT_THAT(root.sounds, ElementsAre("objpick"));
    EXPECT_EQ(root.advances, 0);
}

} // namespace
} // namespace tw::kit

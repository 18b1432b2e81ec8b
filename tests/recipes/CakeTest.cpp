// The rules of the chocolate log's special steps, played by pointer on their own scenes.
#include "recipes/cake/Cake.h"

#include "stage/TextField.h"
#include "support/RecipeSteps.h"
#include "support/StepBench.h"

namespace tw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Opens single steps on a stage whose time moves only when a test waits. The root counts in
// advances how often a step has asked to go on, which must happen exactly once.
class ChocolateLog : public testing::Test, public StepBench {
protected:
    // The steps have to be in the registry before open() can find them by class name.
    ChocolateLog() {
        registerCake(registry);
        artwork.fill(root.hintOverlay(), "overlays/gamepage5");
    }

    void openAndWait(const ListedStep& listed, double milliseconds) {
        open(listed.className);
        stage.wait(milliseconds);
    }
    void tapAndWait(const std::string& path, double milliseconds) {
        tap(path);
        stage.wait(milliseconds);
    }
    void drag(const std::string& path, const std::string& target) {
        stage.drag(at(path).toStage({}), middleOf(target));
    }
    /// Releases what is on the finger already.
    void putOn(Point point) {
        // The move carries the thing on the finger to the point first; the tap then lets it go
        // there.
        stage.pointerMove(point);
        stage.tap(point);
    }
    bool handShows() const { return at("hand_mc").visible; }
};

TEST_F(ChocolateLog, TheFridgeTogglesOncePerPressAndKeepsATakenGoodHidden) {
    openAndWait(shopOf(5), 2400);
    tap("fridge.hit");
    tap("fridge.it49");
    EXPECT_THAT(heard(), ElementsAre("OvenOpen", "click", "noobj")) << "milk is on the third page";

    // The goods of the first two pages. Each page turns only when its last good is taken, and the
    // wait covers the turning.
    for (const auto& page : {std::vector{4, 11, 21, 29, 36}, {37, 39, 41, 42}}) {
        for (const int item : page)
            tap("it" + std::to_string(item));
        stage.wait(3700);
    }
    EXPECT_TRUE(handShows());
    tap("fridge.it49");
    EXPECT_FALSE(handShows());
    // Reading the sounds also clears them, so the next check hears the two presses alone.
    heard();
    tap("fridge.hit");
    tap("fridge.hit");
    EXPECT_THAT(heard(), ElementsAre("OvenClose", "OvenOpen"));
    // The fridge was shut and opened again, which must not bring back the milk already taken.
    EXPECT_FALSE(at("fridge.it49").visible);

    for (const char* path : {"it62", "it69", "box.bb", "box.it70"})
        tap(path);
    // The step goes on about three seconds after the last good: not yet at 2.9, but once by 3.1.
    stage.wait(2900);
    EXPECT_EQ(root.advances, 0);
    stage.wait(200);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateLog, TheSprayTakesThreeTapsHoweverQuickTheyAre) {
    openAndWait(playing(5, "cake/level2"), 2200);
    // One tap a frame, far quicker than the spray can play. Taps that fall into a running spray
    // must be lost, not saved up, so 90 of them make three clicks.
    for (int frame = 0; frame < 90; ++frame) {
        stage.tap(at("item1").position());
        stage.frames(1);
    }
    EXPECT_EQ(std::ranges::count(heard(), "click"), 3);
    EXPECT_EQ(frameOf("bowl"), 9);
    EXPECT_EQ(at("hand_mc").x, at("item2").x);
}

TEST_F(ChocolateLog, TheEggsWaitForBothCupboards) {
    openAndWait(playing(5, "cake/level4"), 700);
    tap("cupboard2.pp");
    EXPECT_THAT(heard(), IsEmpty());
    // The door, the eggs and the second door all answer just where the hand points.
    for (int taps = 0; taps < 3; ++taps) {
        // The hand is asked for anew each time, as it moves on after every tap.
        stage.tap(hand());
        stage.wait(600);
    }
    // Too early: item1 leaves the bowl alone until cupboard2.pp1 has been tapped too, after which
    // the same tap takes the bowl to frame 21.
    stage.tap(at("item1").position());
    EXPECT_EQ(frameOf("bowl"), 1);

    tap("cupboard2.pp1");
    stage.tap(at("item1").position());
    stage.wait(1400);
    EXPECT_EQ(frameOf("bowl"), 21);
    tap("cupboard1.kk");
    tap("cupboard1.fff");
    EXPECT_EQ(frameOf("cupboard1"), 3);
}

TEST_F(ChocolateLog, ASpareTakenEarlyKeepsTheHandOffTheShelf) {
    openAndWait(playing(5, "cake/level5"), 1200);
    // Each tin takes two taps, a short one to begin with and a second that needs time to play out.
    for (const char* tin : {"item1", "item2"}) {
        tapAndWait(tin, 100);
        tapAndWait(tin, 2000);
    }
    drag("item3", "bowl.bowlhit");
    tapAndWait("bowl.bnn", 2300);
    tap("spare.yyy");
    EXPECT_EQ(stage.dragged(), nullptr) << "the mixer is still whole";

    drag("item4", "bowl.bowlhit");
    stage.wait(200);
    // Stops the mixing part of the way, at frame 97, so that the spare can be taken before the
    // hand would point to it.
    hold(18);
    tapAndWait("spare.yyy", 1200);
    EXPECT_EQ(frameOf("bowl"), 97);
    // The hand would be at this height to point to the shelf, where there is nothing left to
    // fetch.
    EXPECT_NE(at("hand_mc").y, 195);
    // Let go over an empty place, item5 stays on the finger; only item4 takes it.
    putOn({100, 400});
    EXPECT_EQ(stage.dragged(), &at("item5"));

    putOn(at("item4").position());
    EXPECT_EQ(frameOf("item4"), 1);
    drag("item4", "bowl.bowlhit");
    stage.wait(200);
    hold(30);
    EXPECT_EQ(frameOf("bowl"), 114);
}

TEST_F(ChocolateLog, TheOvenBakesOnlyWithItsNewWheel) {
    // A failed ASSERT leaves only this lambda, not the test, so the steps after it still run.
    const auto tapAtHand = [this](const char* hand, double milliseconds) {
        ASSERT_TRUE(at(hand).visible);
        stage.tap(at(hand).position());
        stage.wait(milliseconds);
    };
    openAndWait(ovenOf(5), 1300);
    tapAtHand("hand_mc", 300);
    drag("item1", "ovan.bowlhit");
    // The first attempt, with the old wheel: no countdown appears, and the new wheel cannot be
    // picked up yet.
    tapAtHand("hand_mc", 1000);
    EXPECT_EQ(frameOf("ovan"), 16);
    EXPECT_EQ(step->textField("time_txt").text, "");
    tapAndWait("pp.mm1", 400);
    EXPECT_EQ(stage.dragged(), nullptr);

    tapAtHand("hand_mc", 100);
    tapAtHand("hand_mc", 100);
    tapAtHand("hand_mc1", 400);
    // The new wheel is on the finger now and goes where the hand points.
    putOn(hand());
    tapAtHand("hand_mc", 1000);
    EXPECT_EQ(root.heldSound, "ovanrun");

    // The pictures run out before the countdown.
    at("ovan").gotoAndPlay(227);
    // Reaching the last picture has to end the baking by itself, taking the countdown and the
    // running sound with it.
    EXPECT_EQ(frameOf("ovan"), 230);
    EXPECT_FALSE(step->child("time_txt").visible);
    EXPECT_EQ(root.heldSound, "");
    tapAtHand("hand_mc", 6000);
    stage.drag(hand(), {1086, 441});
    stage.wait(600);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateLog, AFinishedPipingStepIgnoresALateCallToPipe) {
    openAndWait(playing(5, "cake/level13"), 2200);
    drag("item1", "bowl.bowlhit");
    stage.wait(1000);
    putOn(middleOf("box.cc.hit"));
    stage.wait(200);
    // So quick a fill is over before the hand-over asks for it a second time.
    at("box.cc").gotoAndStop(48);
    hold(2);
    // The call below is late only if the step is over, so there is no point in going on otherwise.
    ASSERT_TRUE(step->finished());
    step->call(cue::mixCallFun);
    stage.wait(1500);
    // The late call must not bring back the hint, arm the stop button or make the step go on a
    // second time.
    EXPECT_FALSE(root.hintOverlay().visible || root.clip().buttonMode);
    EXPECT_FALSE(at("stop_mc").visible || at("stop_mc").hasListener(events::Down));
    EXPECT_EQ(root.advances, 1);
}

TEST_F(ChocolateLog, TheFinaleCarriesItsChoicesFromScreenToScreen) {
    openAndWait(finaleOf(5), 1200);
    for (int glaze = 0; glaze < 4; ++glaze)
        tapAndWait("bg1.lava", 1300);
    // The fifth glaze ends while the cake is leaving, and must not arm the jug again.
    tap("bg1.lava");
    tapAndWait("next_bt", 900);
    heard();
    // The jug is tapped again after its last glaze has run out; silence shows that it stayed
    // unarmed.
    tapAndWait("bg1.lava", 1600);
    EXPECT_THAT(heard(), IsEmpty());

    ASSERT_EQ(step->currentLabel(), "bg2");
    tap("s2");
    tapAndWait("s5", 1100);
    tapAndWait("next_bt", 2500);
    tapAndWait("k3", 1100);
    // Four taps since the sounds were last read, but only two clicks.
    EXPECT_THAT(heard(), ElementsAre("click", "click"));
    tapAndWait("next_bt", 3600);
    // Choices are kept as frame numbers of the cake's parts, so the last screen can be checked
    // against the earlier ones.
    EXPECT_EQ(frameOf("woodcake.brown1.choco1"), 3);
    EXPECT_EQ(frameOf("woodcake.brown1.star1"), 5);
    EXPECT_EQ(frameOf("woodcake.popy1"), 3);

    tapAndWait("done_bt", 400);
    EXPECT_THAT(heard(), Contains("fireworks"));
    EXPECT_TRUE(at("hint_ani").visible);
    // Seven bites along one line, from x = 300 to 672.
    for (int bite = 0; bite < 7; ++bite)
        stage.tap({300.0 + 62 * bite, 520});
    stage.wait(1600);
    EXPECT_EQ(at("mc.woodcake").alpha, 1) << "the bitten log waits for the player's choice";
    tapAndWait("eat_mcc", 700);
    EXPECT_TRUE(at("eat_loader").visible);
    EXPECT_FALSE(at("hint_ani").visible) << "the hint is for the first helping only";
}

} // namespace
} // namespace tw

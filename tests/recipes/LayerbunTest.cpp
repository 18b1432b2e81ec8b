// The steps of recipes 3 and 4 that have rules of their own.
#include "recipes/layerbun/Layerbun.h"

#include "support/RecipeSteps.h"
#include "support/StepBench.h"

namespace tw {
namespace {

using testing::ElementsAre;

// Drives one step at a time by touch, tilt and waiting, then reads the frames, positions and
// root.advances that result. The waits before a carry give the item time to arrive.
class Layerbun : public testing::Test, public StepBench {
protected:
    // A drop here misses the bowl, which leaves the thing in the hand for the next tap.
    static constexpr Point nowhere{1150, 130};

    Layerbun() { registerLayerbun(registry); }

    int bowlFrame() const { return frameOf("bowl"); }
    /// Without waiting for the tray, which must have arrived.
    void bakeTray() {
        carryToHand(at("item1").position());
        followHand();
        followHand();
        stage.wait(6000);
        followHand();
        followHand();
        carryToHand(hand());
    }
    void shakeAndWait() {
        tilt(0.5, -0.5);
        stage.frames(15);
    }
    // Both ends count: 1 to 5 leaves just the sixth zone untouched, and 6 to 6 touches that one
    // alone.
    void touchZones(int first, int last) {
        for (int zone = first; zone <= last; ++zone)
            stage.pointerMove(middleOf("bowl.h" + std::to_string(zone)));
    }
};

TEST_F(Layerbun, TheSecondTrayIsFreshAndWaitsUntilItHasArrived) {
    open(ovenOf(3).className);
    stage.wait(4700);
    followHand();
    bakeTray();
    stage.wait(2700);
    EXPECT_TRUE(at("item1").visible && at("item1.sh").visible);
    EXPECT_EQ(frameOf("item1"), 2);
    // The new tray is already drawn but takes no press yet, while the hand is still away at x
    // -809.
    EXPECT_FALSE(at("item1").hasListener(events::Down));
    EXPECT_EQ(hand(), (Point{-809, 478}));

    stage.wait(500);
    // One baked tray is not enough to end the step.
    EXPECT_EQ(root.advances, 0);
    bakeTray();
    EXPECT_EQ(at("item3").position(), (Point{929, 646}));
    EXPECT_EQ(frameOf("item3"), 2);
    stage.wait(1000);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(Layerbun, EachLayerIsBareUntilItsOwnSixZonesAreTouched) {
    open(playing(3, "layerbun/level5").className);
    for (const char* tin : {"item2", "item3"}) {
        SCOPED_TRACE(tin);
        stage.wait(2700);
        carryToHand(at(tin).position());
        stage.wait(2200);
        followHand();
        touchZones(1, 5);
        stage.wait(1000);
        EXPECT_EQ(at("bowl.ercake").alpha, 1);
        // Five zones put the loader on frame 6 for both tins, so its count starts afresh with the
        // second layer.
        EXPECT_EQ(frameOf("loader_mc1.mc"), 6);
        touchZones(6, 6);
        stage.wait(600);
        EXPECT_EQ(at("bowl.ercake").alpha, 0);
    }
    // With the 600 already waited, the step must end between 1700 and 1900 after the last zone.
    stage.wait(1100);
    EXPECT_EQ(root.advances, 0);
    stage.wait(200);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(Layerbun, TheFirstEggTakesTwoShakesTheSecondOneAndEachATap) {
    open(playing(4, "layerbun/level8").className);
    for (int item = 1; item <= 5; ++item) {
        stage.wait(4200);
        carryToHand(at("item" + std::to_string(item)).position());
        tilt(0.5);
    }
    stage.wait(4200);
    // Empties the list of sounds, so that the check further down sees only those of the first egg.
    heard();

    // A missed egg stays on the finger, above the bowl that the pours have raised.
    stage.drag(middleOf("item6.egg3"), nowhere);
    stage.tap(hand());
    stage.frames(15);
    EXPECT_EQ(bowlFrame(), 177);
    shakeAndWait();
    EXPECT_EQ(bowlFrame(), 183);
    shakeAndWait();
    // This third shake is one more than the egg needs: the sounds checked below hold "egg" only
    // twice.
    shakeAndWait();
    EXPECT_EQ(bowlFrame(), 194);
    followHand();
    stage.wait(1000);
    tap("bowl.htt");
    stage.wait(500);
    EXPECT_EQ(bowlFrame(), 225);
    EXPECT_THAT(heard(), ElementsAre("click", "egg", "egg", "eggc"));

    carryToHand(middleOf("item6.egg1"));
    stage.frames(15);
    shakeAndWait();
    followHand();
    stage.wait(3000);
    EXPECT_EQ(bowlFrame(), 275);
    EXPECT_EQ(hand(), (Point{555, 489}));
}

TEST_F(Layerbun, TheBoxGivesSixChocolatesAndThenMakesWayForTheSauce) {
    open(playing(4, "layerbun/level15").className);
    stage.wait(1100);
    // The frames lie at uneven distances, so each is written out. Every round misses the bowl
    // first and then drops the chocolate with a tap.
    for (const int frame : {5, 9, 14, 22, 28, 35}) {
        stage.drag(hand(), nowhere);
        stage.tap(middleOf("bowl.bowlhit"));
        stage.frames(10);
        EXPECT_EQ(bowlFrame(), frame);
    }
    stage.wait(1000);
    EXPECT_FALSE(at("item1").visible);
    EXPECT_TRUE(at("item2").hasListener(events::Down));
}

} // namespace
} // namespace tw

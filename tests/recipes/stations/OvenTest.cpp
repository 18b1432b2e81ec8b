/*
 * Plays the baking steps by pointer: a raw tray goes into the oven, bakes through a countdown and
 * is carried out to its place. The helpers must run in order, loadAndShut before bakeAndOpen,
 * because each tap or drag goes to wherever the tutorial hand points at that moment. One test runs
 * this path over a list of step classes, and the others pin down taps and drops at the wrong time
 * or place.
 */
#include "StationTest.h"

#include "stage/TextField.h"

namespace tw {
namespace {

using testing::ElementsAre;

// The TEST_F cases share this fixture but get no parameter, so they name their step themselves and
// must not call GetParam().
class Oven : public EachStationTest {
protected:
    static constexpr double entrance = 4700;
    static constexpr Point nowhere{1150, 130};

    void dragToHand(Point from) {
        carryToHand(from);
        stage.frames(12);
    }
    void loadAndShut() {
        stage.wait(entrance);
        followHand();
        dragToHand(at("item1").position());
        followHand();
    }
    // The first tap starts the bake. The wait spans the whole countdown, twenty ticks of 300 ms,
    // and the two taps after it need the hand to be back.
    void bakeAndOpen() {
        followHand();
        stage.wait(6000);
        followHand();
        followHand();
    }
};

TEST_P(Oven, FollowingTheHandBakesTheTray) {
    open(GetParam());
    loadAndShut();
    bakeAndOpen();
    EXPECT_FALSE(at("ovan.item2").overlaps(at("ovan.place")));
    // Carried over the middle of its place, the grown tray stays on the screen.
    stage.pointerDown(hand());
    stage.pointerMove(middleOf("ovan.place"));
    const Rect carried = at("ovan.item2").stageBounds();
    EXPECT_GE(carried.left, stageRect.left);
    EXPECT_GE(carried.top, stageRect.top);
    EXPECT_LE(carried.right, stageRect.right);
    EXPECT_LE(carried.bottom, stageRect.bottom);
    // hand() is asked again here, so the release happens where the hand points by now.
    stage.pointerUp(hand());
    stage.frames(12);
    EXPECT_TRUE(at("item3").visible);
    // Not every oven shows the hand again after the tray is down, so the extra tap is conditional.
    if (at("hand_mc").visible)
        followHand();
    EXPECT_EQ(root.advances, 0);
    stage.wait(1000);
    EXPECT_EQ(root.advances, 1);
}

INSTANTIATE_TEST_SUITE_P(Ovens, Oven,
                         testing::Values(ovenOf(2).className, ovenOf(4).className, ovenOf(6).className,
                                         ovenOf(7).className, ovenOf(8).className, ovenOf(9).className,
                                         ovenOf(10).className, ovenOf(11).className, ovenOf(12).className,
                                         ovenOf(12, 2).className),
                         stepTestName);

TEST_F(Oven, TheCountdownBlocksTheOvenAndNeverShowsZero) {
    open(ovenOf(6).className);
    loadAndShut();
    const Point button = hand();
    stage.tap(button);
    const TextField& figures = step->textField("time_txt");
    // The taps during the bake must change nothing: the figures still fall by one per 300 ms, and
    // microwaveButton is heard just once in the list below.
    for (int left = 19; left > 0; --left) {
        stage.wait(300);
        stage.tap(button);
        EXPECT_EQ(figures.text, std::to_string(left));
    }
    EXPECT_EQ(root.heldSound, "ovanrun");
    // This is the twentieth tick, 20 * 300 = 6000 ms: the figures vanish where a 0 would be due,
    // and the held sound stops.
    stage.wait(300);
    EXPECT_FALSE(figures.visible);
    EXPECT_EQ(root.heldSound, "");
    EXPECT_THAT(heard(), ElementsAre("OvenOpen", "trayInsertOven", "OvenClose", "microwaveButton", "ovanrun"));
}

TEST_F(Oven, AMissedTrayGoesHomeButAMissedBakedOneStaysInHand) {
    open(ovenOf(6).className);
    stage.wait(entrance);
    followHand();
    const Point home = at("item1").position();
    stage.drag(home, nowhere);
    // A raw tray let go off target is neither held nor left lying there, so this press picks up
    // nothing.
    stage.pointerDown(nowhere);
    EXPECT_EQ(stage.dragged(), nullptr);
    stage.pointerUp(nowhere);
    stage.wait(1000);
    EXPECT_EQ(at("item1").position(), home);

    dragToHand(home);
    followHand();
    bakeAndOpen();
    stage.drag(hand(), nowhere);
    // The baked tray is still being dragged after the release, so a tap on its place is enough to
    // put it down.
    EXPECT_EQ(stage.dragged(), &at("ovan.item2"));
    tap("ovan.place");
    EXPECT_TRUE(at("item3").visible);
}

TEST_F(Oven, AfterAnEarlyDoorTapTheHandStaysAtTheTray) {
    open(ovenOf(4).className);
    // Well before the 4700 ms entrance is over, so the tap on the door comes early.
    stage.wait(1800);
    tap("ovan.hit");
    stage.wait(entrance);
    EXPECT_EQ(hand(), (at("item1").position() + Point{0, -100}));
}

} // namespace
} // namespace tw

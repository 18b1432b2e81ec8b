// The steps of recipe 6 that have rules of their own.
#include "recipes/mirelo/Mirelo.h"

#include "support/RecipeSteps.h"
#include "support/StepBench.h"

namespace tw {
namespace {

// Carries items by a separate press and release, so that a test can also begin a press elsewhere
// and end it on a vessel.
class HoneyCake : public testing::Test, public StepBench {
protected:
    static constexpr Point nowhere{1000, 200};

    HoneyCake() { registerMirelo(registry); }

    // Ends a press that the caller has begun. The move comes first, so that the pointer is over
    // the vessel when it lets go.
    void dropOn(const std::string& vessel) {
        const Point target = middleOf(vessel + ".bowlhit");
        stage.pointerMove(target);
        stage.pointerUp(target);
    }
    void carry(const std::string& item, const std::string& vessel) {
        stage.pointerDown(at(item).position());
        dropOn(vessel);
    }
};

TEST_F(HoneyCake, OnlyAPressOfFourFramesCutsTheButter) {
    open(playing(6, "mirelo/level1").className);
    stage.frames(2);
    stage.tap(at("knife_mc").position());
    stage.wait(200);
    // One frame short of a cut, so the butter stays on frame 1.
    hold(3, nowhere);
    stage.frames(15);
    EXPECT_TRUE(at("try_mc").visible);
    EXPECT_EQ(frameOf("cheese_mc.ch"), 1);

    for (const int stop : {12, 24, 36, 48}) {
        hold(4, nowhere);
        stage.frames(15);
        EXPECT_EQ(frameOf("cheese_mc.ch"), stop);
    }
    EXPECT_TRUE(at("knife_mc").visible);
    // The four cuts above have brought the butter to frame 48; this fifth press ends the step,
    // between 1200 and 1400 later.
    hold(4, nowhere);
    stage.wait(1200);
    EXPECT_EQ(root.advances, 0);
    stage.wait(200);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(HoneyCake, AKnifeLetGoBetweenItsCutsGoesBackAndCutsOnAfterwards) {
    open(playing(6, "mirelo/level3").className);
    stage.wait(1700);
    carry("item1", "bowl");
    tilt(0.5);
    stage.wait(5000);
    EXPECT_EQ(at("item2").position(), (Point{833, 600}));
    carry("item2", "bowl1");
    stage.wait(3000);
    carry("item3", "bowl1");
    stage.wait(1000);
    // Breaks off the cutting: the knife returns to its place and bowl1 rests on 32, from where the
    // next carry takes it on to 57.
    stage.tap(nowhere);
    stage.wait(1200);
    EXPECT_EQ(at("item3").position(), (Point{980, 480}));
    EXPECT_EQ(frameOf("bowl1"), 32);

    carry("item3", "bowl1");
    stage.wait(2200);
    EXPECT_EQ(at("item4").position(), (Point{980, 480}));
    EXPECT_EQ(frameOf("bowl1"), 57);
}

TEST_F(HoneyCake, TheBladeScoopsFirstAndSpreadsSecondWhicheverVesselItIsDroppedOn) {
    open(playing(6, "mirelo/level9").className);
    stage.wait(1700);
    carry("item1", "bowl");
    stage.wait(700);
    // Dropped on bowl, the blade leaves it on frame 1 and only obj.obj changes. The second drop is
    // on bowl1, yet it is bowl that moves on, to frame 3.
    EXPECT_EQ(frameOf("bowl"), 1);
    EXPECT_EQ(frameOf("obj.obj"), 2);
    stage.pointerDown(nowhere);
    dropOn("bowl1");
    stage.wait(500);
    EXPECT_EQ(frameOf("bowl"), 3);
}

} // namespace
} // namespace tw

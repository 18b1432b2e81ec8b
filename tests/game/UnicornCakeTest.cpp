// The rules of recipe 7's own steps, played by pointer in the whole game.
#include "support/GameTest.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

// Where the tests drop or tap when the pointer should hit no target.
constexpr Point nowhere{1000, 150};

class UnicornCake : public GameTest {
protected:
    /// Opens a step and waits until its first item is on offer.
    void open(std::string_view scene) {
        rig.jump(7, playing(7, scene).number);
        wait(3);
    }
    /// Taps, which also puts down whatever is on the finger, and lets what follows play out.
    void tapAndWait(Point spot, double seconds = 2) {
        drag(spot, spot);
        wait(seconds);
    }
};

TEST_F(UnicornCake, OnlyTheEmptySpoonTakesAYolkAndOnlyTheFullOneLeavesIt) {
    open("ice2/level3");
    // Each egg gets two seconds to play out before item1 is dragged again.
    for (int egg = 0; egg < 5; ++egg) {
        drag(originOf("item1"), originOf("bowl"));
        rig.runFrames(2 * framesPerSecond);
    }
    drag(originOf("item2"), nowhere);

    using Frames = std::pair<int, int>;
    // Each row is a tap target and the frames of bowl and bowl1 expected after it. The empty spoon
    // changes nothing at bowl1 (90, 1), then fills at the bowl (100, 1). A second tap there does
    // nothing, as the spoon is full. It empties at bowl1 (100, 2), and one more tap there leaves
    // both as they are.
    const std::pair<const char*, Frames> drops[] = {
        {"bowl1", {90, 1}}, {"bowl", {100, 1}}, {"bowl", {100, 1}}, {"bowl1", {100, 2}}, {"bowl1", {100, 2}}};
    for (const auto& [target, frames] : drops) {
        tapAndWait(originOf(target));
        EXPECT_EQ(Frames(frameOf("bowl"), frameOf("bowl1")), frames) << target;
    }
}

TEST_F(UnicornCake, ThePaintedPiecesTakeOneTapAndOnlyOnceTheHoldIsOver) {
    open("ice2/level10");
    tapAndWait(originOf("item2"));
    tapAndWait(originOf("bowl"));

    drag(nowhere, nowhere, 62);
    // The first hold ends too early. The bowl stands at 64, and the tap can't move it because the
    // bowl has no Down listener yet.
    tapAndWait(originOf("bowl"));
    EXPECT_EQ(frameOf("bowl"), 64);
    EXPECT_FALSE(at("hand_mc").visible);
    EXPECT_FALSE(at("bowl").hasListener(events::Down));

    // Holding again carries the bowl from 64 to 70, where the hand shows and taps count.
    drag(nowhere, nowhere, 2 * framesPerSecond);
    EXPECT_EQ(frameOf("bowl"), 70);
    EXPECT_TRUE(at("hand_mc").visible);
    // The first tap leads from 70 to 80; the second must leave it there.
    for (int taps = 0; taps < 2; ++taps) {
        tapAndWait(originOf("bowl"));
        EXPECT_EQ(frameOf("bowl"), 80);
    }
}

TEST_F(UnicornCake, EachBagComesBackForItsSecondTuftAndTheNextFindsEmptySlots) {
    open("ice2/level12");
    for (int bag = 1; bag <= 6; ++bag) {
        SCOPED_TRACE(bag);
        const std::string item = "item" + std::to_string(bag);
        const int framesAway = bag < 6 ? 18 : 45;
        // Every bag has its own frame of the bowl, two apart: 1 for the first, 3 for the second,
        // 11 for the sixth.
        EXPECT_EQ(frameOf("bowl"), bag * 2 - 1);
        EXPECT_EQ(frameOf("bowl.ss1"), 1);

        drag(originOf(item), originOf("bowl"));
        // Brackets the return of the bag: for the first five it is still hidden after 17 frames
        // and visible after 19.
        rig.runFrames(framesAway - 1);
        EXPECT_FALSE(at(item).visible);
        rig.runFrames(2);
        EXPECT_TRUE(at(item).visible);
        EXPECT_EQ(frameOf("bowl.ss1"), at("bowl.ss1").totalFrames());

        // A tap beside the bowl must not place the second tuft, so ss2 stays at its first frame
        // until the bowl itself is tapped.
        tapAndWait(nowhere);
        EXPECT_EQ(frameOf("bowl.ss2"), 1);
        tapAndWait(originOf("bowl"), 3);
    }
    // After the last bag there is no further pair of slots, so the bowl stays at 11.
    EXPECT_EQ(frameOf("bowl"), 11);
}

} // namespace
} // namespace tw

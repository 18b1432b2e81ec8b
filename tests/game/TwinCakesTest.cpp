// Where the tables of recipes 9 and 10 meet their scenes. The robot brings each step to the moment in question.
#include "drive/Sight.h"
#include "support/GameTest.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

class TwinCakes : public GameTest {
protected:
    // Moves in turn to 10 right and 10 left of the point, so after the first move each step is 20
    // wide. It sends neither Down nor Up, so whatever the hand holds stays held.
    void wiggle(Point around, int moves) {
        for (int move = 0; move < moves; ++move)
            give(Input::Kind::Move, around + Point{move % 2 == 0 ? 10.0 : -10.0, 0});
    }
    void rub(Point point) {
        give(Input::Kind::Down, point);
        wiggle(point, 4);
        give(Input::Kind::Up, point);
    }
};

TEST_F(TwinCakes, EveryStirToolWorksWhereTheHandPoints) {
    // The defaults name the held tool and the node whose frame shows the progress; a row gives its
    // own names only where the scene differs, as level5 of recipe 9 does.
    struct Pass {
        int recipe;
        std::string scene;
        std::string tool = "objj";
        std::string progress = "bowl";
    };
    for (const Pass& pass : std::vector<Pass>{{9, "tovasco1/level3"},
                                              {9, "tovasco1/level5", "item2", "item2.ob"},
                                              {9, "tovasco1/level6"},
                                              {9, "tovasco1/level9"},
                                              {9, "tovasco1/level10"},
                                              {10, "tovasco/level3"},
                                              {10, "tovasco/level9"},
                                              {10, "tovasco/level10"},
                                              {10, "tovasco/level12"}}) {
        SCOPED_TRACE(pass.scene);
        rig.jump(pass.recipe, playing(pass.recipe, pass.scene).number);
        // A fatal failure inside a called function ends only that function, so the wrapper is
        // needed to stop this test too. The held node is compared by address: it must be this very
        // tool, not one of the same name.
        ASSERT_NO_FATAL_FAILURE(
            playUntil([&] { return Sight(rig.stage(), rig.game().currentStep()).held() == &at(pass.tool); }));
        // One starting frame serves both checks: six moves away from the hand must leave it alone,
        // and the same six at hand_mc must raise it.
        const int before = at(pass.progress).currentFrame();
        wiggle({900, 300}, 6);
        EXPECT_EQ(at(pass.progress).currentFrame(), before);
        wiggle(at("hand_mc").position(), 6);
        EXPECT_GT(at(pass.progress).currentFrame(), before);
    }
}

TEST_F(TwinCakes, ARubDoesNothingWhileTheCakeWaitsForAnItem) {
    for (const auto& [recipe, scene, frame] : {std::tuple{9, "tovasco1/level15", 46}, {10, "tovasco/level11", 195}}) {
        rig.jump(recipe, playing(recipe, scene).number);
        // The frame is copied into waiting by name, since not every compiler lets a lambda capture
        // a structured binding directly.
        ASSERT_NO_FATAL_FAILURE(playUntil([&, waiting = frame] { return at("bowl").currentFrame() == waiting; }));
        rub(at("bowl").position());
        // Runs on for a second so that a delayed reaction to the rub would show as well.
        rig.runFrames(framesPerSecond);
        EXPECT_EQ(at("bowl").currentFrame(), frame);
    }
}

TEST_F(TwinCakes, OnlyTheFullBagTakesATapAndOnlyOne) {
    // Kept as a reference into the list of steps, because the end of the test looks at the entry
    // after it.
    const ListedStep& bagStep = playing(9, "tovasco1/level11");
    rig.jump(9, bagStep.number);
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return at("bowl1").currentFrame() == 98; }));
    const Point bag = at("bowl1").position();
    tap(bag);
    rig.runFrames(framesPerSecond);
    // A second after the tap at frame 98 the bag stands at 99 and has gone no further.
    ASSERT_EQ(at("bowl1").currentFrame(), 99);

    // Two taps with no frames between them take the bag from 99 to 100, not to 101.
    tap(bag);
    tap(bag);
    EXPECT_EQ(at("bowl1").currentFrame(), 100);
    rig.runFrames(3 * framesPerSecond);
    EXPECT_EQ(rig.game().stepClassName(), (&bagStep + 1)->className) << "the step went on";
}

TEST_F(TwinCakes, NoItemRestsOnItsVesselWhereAMereTapWouldDropIt) {
    for (const int recipe : {9, 10}) {
        // Starts at the step after the shop and includes the one before the finale.
        for (int number = shopOf(recipe).number + 1; number <= beforeFinaleOf(recipe).number; ++number) {
            rig.jump(recipe, number);
            for (const auto& item : step().children()) {
                if (item->name.starts_with("item") && step().find("bowl")) {
                    // The item must lie wholly to the right of the bowl. With the bowl's right
                    // edge at 480, an item whose left edge is at 500 passes, and one at 480 fails.
                    EXPECT_GT(item->stageBounds().left, at("bowl").stageBounds().right)
                        << rig.game().stepClassName() << ' ' << item->name;
                }
            }
        }
    }
}

} // namespace
} // namespace tw

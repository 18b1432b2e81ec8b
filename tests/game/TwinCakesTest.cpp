// Where the tables of recipes 9 and 10 meet their scenes. The robot brings each step to the moment in question.
#include "drive/Sight.h"
#include "support/GameTest.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

class TwinCakes : public GameTest {
protected:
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
    struct Pass {
        int recipe;
        int step;
        std::string tool = "objj";
        std::string progress = "bowl";
    };
    for (const Pass& pass : std::vector<Pass>{
             {9, 3}, {9, 5, "item2", "item2.ob"}, {9, 6}, {9, 9}, {9, 10}, {10, 3}, {10, 9}, {10, 10}, {10, 12}}) {
        SCOPED_TRACE(std::to_string(pass.recipe) + "." + std::to_string(pass.step));
        rig.jump(pass.recipe, pass.step);
        ASSERT_NO_FATAL_FAILURE(
            playUntil([&] { return Sight(rig.stage(), rig.game().currentStep()).held() == &at(pass.tool); }));
        const int before = at(pass.progress).currentFrame();
        wiggle({900, 300}, 6);
        EXPECT_EQ(at(pass.progress).currentFrame(), before);
        wiggle(at("hand_mc").position(), 6);
        EXPECT_GT(at(pass.progress).currentFrame(), before);
    }
}

TEST_F(TwinCakes, ARubDoesNothingWhileTheCakeWaitsForAnItem) {
    for (const auto& [recipe, step, frame] : {std::tuple{9, 15, 46}, {10, 11, 195}}) {
        rig.jump(recipe, step);
        ASSERT_NO_FATAL_FAILURE(playUntil([&, waiting = frame] { return at("bowl").currentFrame() == waiting; }));
        rub(at("bowl").position());
        rig.runFrames(framesPerSecond);
        EXPECT_EQ(at("bowl").currentFrame(), frame);
    }
}

TEST_F(TwinCakes, OnlyTheFullBagTakesATapAndOnlyOne) {
    rig.jump(9, 11);
    ASSERT_NO_FATAL_FAILURE(playUntil([&] { return at("bowl1").currentFrame() == 98; }));
    const Point bag = at("bowl1").position();
    tap(bag);
    rig.runFrames(framesPerSecond);
    ASSERT_EQ(at("bowl1").currentFrame(), 99);

    tap(bag);
    tap(bag);
    EXPECT_EQ(at("bowl1").currentFrame(), 100);
    rig.runFrames(3 * framesPerSecond);
    EXPECT_EQ(rig.game().stepClassName(), "tovasco1.level12");
}

TEST_F(TwinCakes, NoItemRestsOnItsVesselWhereAMereTapWouldDropIt) {
    for (const int recipe : {9, 10}) {
        for (int number = shopOf(recipe).number + 1; number <= beforeFinaleOf(recipe).number; ++number) {
            rig.jump(recipe, number);
            for (const auto& item : step().children()) {
                if (item->name.starts_with("item") && step().find("bowl")) {
                    EXPECT_GT(item->stageBounds().left, at("bowl").stageBounds().right)
                        << rig.game().stepClassName() << ' ' << item->name;
                }
            }
        }
    }
}

} // namespace
} // namespace tw

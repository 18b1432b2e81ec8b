#include "shell/ShellFixture.h"

#include "root/StepRegistry.h"
#include "shell/RecipeTable.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StepHostTest = ShellFixture;

constexpr double curtainUp = -47;
constexpr double curtainDown = 1192;

TEST_F(StepHostTest, EveryRecipeRunsToItsFinaleAndSkipsTheCurtainOnceAtItsInterstitial) {
    const std::vector<std::pair<const char*, int>> advanceAndStepAfterAd{
        {"removetween", 6}, {"removefun1", 7},  {"removefun4", 4},  {"removefun4", 12},
        {"removefun5", 7},  {"removefun6", 7},  {"removefun7", 7},  {"removefun8", 7},
        {"removefun9", 7},  {"removefun10", 7}, {"removefun11", 7}, {"removefun12", 7}};
    launchToStartPage();
    std::string called;
    app->onAdvance([&](std::string_view name) { called = name; });

    for (int number = 1; number <= recipeCount; ++number) {
        SCOPED_TRACE(number);
        const Recipe& recipe = recipeNumbered(number);
        jump(number, recipe.firstStep);
        if (number == 1)
            root().state().lev = 0; // as its shopping step does
        std::vector<int> withoutCurtain;
        for (int step = root().state().lev + 1; step <= recipe.finale; ++step) {
            const std::string next = findRecipePage(recipe.page)->className(step);
            finishStep();
            waitUntil([&] { return app->stepClassName() == next; }, 1100);
            if (at("root.screen_mc").y == curtainUp)
                withoutCurtain.push_back(step);
            else
                EXPECT_EQ(at("root.screen_mc").y, curtainDown);
            wait(1600);
            EXPECT_EQ(at("root.screen_mc").y, curtainUp);
            EXPECT_EQ(root().cont_mc().children().size(), 1U);
            EXPECT_TRUE(root().state().sp);
        }
        EXPECT_EQ(called, advanceAndStepAfterAd[number - 1].first);
        EXPECT_THAT(withoutCurtain, ElementsAre(advanceAndStepAfterAd[number - 1].second));
    }
}

TEST_F(StepHostTest, EachKindOfHandOverKeepsItsTimes) {
    struct Case {
        int recipe;
        bool spDuringHandOver;
        int raisedMs;
        int installedMs;
    };
    for (const Case& each : {Case{1, true, 0, 1000}, Case{2, false, 500, 500}, Case{5, false, 66, 566}}) {
        SCOPED_TRACE(each.recipe);
        jump(each.recipe, 2);
        const double start = stage().now();
        finishStep();
        EXPECT_EQ(root().state().sp, each.spDuringHandOver);
        waitUntil([this] { return root().state().lev == 3; });
        EXPECT_NEAR(stage().now() - start, each.raisedMs, 1);
        waitUntil([this] { return app->stepClassName().ends_with('3'); });
        EXPECT_NEAR(stage().now() - start, each.installedMs, 1);
    }
}

TEST_F(StepHostTest, TheCurtainCoversTheWholeStageAndRestsOutOfSight) {
    jump(6, 1);
    EXPECT_LT(at("root.screen_mc").stageBounds().bottom, 0);
    finishStep();
    wait(600);
    for (const Point corner : {Point{1, 1}, Point{1279, 1}, Point{1, 767}, Point{1279, 767}})
        EXPECT_TRUE(at("root.screen_mc").contains(stage().targetAt(corner)));
}

TEST_F(StepHostTest, ARecipeStartsWithFreshFurnitureButRecipe8KeepsItBetweenSteps) {
    jump(8, 2);
    const Ref<Clip> curtain = at("root.screen_mc");
    const Ref<Clip> toggle = root().sound_mc();
    root().hintOverlay().visible = true;
    finishStep();
    wait(2100);
    EXPECT_EQ(app->pageLabel(), "gamepage8");
    EXPECT_TRUE(curtain && toggle);
    EXPECT_FALSE(root().hintOverlay().visible);

    root().sound_mc().x = 5;
    root().cont_mc().add<Clip>();
    finishStep();
    wait(300);
    jump(8, 9);
    EXPECT_FALSE(curtain);
    wait(2100);
    EXPECT_EQ(app->stepClassName(), "mirelo8.level9") << "the hand-over ended with its page";
    EXPECT_EQ(root().cont_mc().children().size(), 1U);
    EXPECT_EQ(root().sound_mc().x, 1123);
}

TEST_F(StepHostTest, TheMoreGamesButtonShowsOnTheLastThreeStepsAndRecipe1sFirst) {
    for (int recipe = 1; recipe <= recipeCount; ++recipe) {
        for (int step = 1; step <= 17; ++step) {
            if (!Application::hasStep(recipe, step))
                continue;
            jump(recipe, step);
            const Clip& more = root().more_btn();
            EXPECT_EQ(more.visible && more.y > 0, step > recipeNumbered(recipe).finale - 3) << recipe << ", " << step;
            EXPECT_NEAR(root().mute_mc().x - root().sound_mc().x, 97, 5) << recipe << ", " << step;
        }
    }
}

TEST_F(StepHostTest, TheNextButtonTakesOnePressPerShowing) {
    jump(1, 3);
    for (const char* next : {"level4", "level5"}) {
        root().nxt_btn().x = 970;
        tap("root.nxt_btn");
        wait(66);
        tap("root.nxt_btn");
        wait(3000);
        EXPECT_EQ(app->stepClassName(), next);
        EXPECT_EQ(root().nxt_btn().x, 1450);
        // Armed again for its next showing, it has left the stage, where nothing can press it.
        EXPECT_FALSE(root().nxt_btn().stageBounds().overlaps(stageRect));
    }
}

TEST_F(StepHostTest, AnAdvanceAboveItsBoundOnlyClearsSp) {
    jump(5, 14);
    root().state().lev = 15;
    finishStep();
    wait(2100);
    EXPECT_FALSE(root().state().sp);
    EXPECT_EQ(root().state().lev, 15);
    EXPECT_EQ(app->stepClassName(), "cake.level14");
}

TEST_F(StepHostTest, AMissingStepIsReportedAndTheCurtainStillRises) {
    options.registerSteps = [](StepRegistry&) {};
    jump(8, 2);
    finishStep();
    wait(2100);
    EXPECT_EQ(at("root.screen_mc").y, curtainUp);
    EXPECT_THAT(std::exchange(log.faults, {}), ElementsAre(HasSubstr("mirelo8.level2"), HasSubstr("mirelo8.level3")));
}

} // namespace
} // namespace tw

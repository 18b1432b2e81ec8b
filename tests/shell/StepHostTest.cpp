/*
 * Checks how a recipe's steps follow one another: when the next step is installed, what the
 * curtain does meanwhile and where the shared buttons stand. A test usually jumps to a step, ends
 * it with `finishStep`, runs the frames of the hand-over and then reads the root's state, the
 * clips' positions and the class name of the installed step. Several tests walk the recipe lists
 * themselves, so their expectations follow the roles and places of the steps in those lists.
 */
#include "shell/ShellFixture.h"

#include "root/StepRegistry.h"
#include "shell/RecipeTable.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StepHostTest = ShellFixture;

// Values of the curtain's y. At -47 its lower edge lies above the top of the stage, and at 1192 it
// has come down over the stage.
constexpr double curtainUp = -47;
constexpr double curtainDown = 1192;

TEST_F(StepHostTest, EveryRecipeRunsToItsFinaleAndSkipsTheCurtainOnceAtItsInterstitialAndHidesItOverTheFinale) {
    // The name reported for each recipe's advance, in recipe order: recipe 3, for example, is
    // looked up at index 2 and expects "removefun4".
    const std::vector<const char*> advances{"removetween", "removefun1",  "removefun4",  "removefun4",
                                            "removefun5",  "removefun6",  "removefun7",  "removefun8",
                                            "removefun9",  "removefun10", "removefun11", "removefun12"};
    launchToStartPage();
    std::string called;
    app->onAdvance([&](std::string_view name) { called = name; });

    for (int number = 1; number <= recipeCount; ++number) {
        SCOPED_TRACE(number);
        const RecipeSteps& steps = app->stepsOf(number);
        jump(number, steps.opening().number);
        if (number == 1)
            root().state().lev = steps.steps[1].number - 1; // as its shop does, before the advance raises it
        std::vector<int> withoutCurtain;
        // Starts at the second step, because the jump has already installed the opening one and
        // each `finishStep` brings the next.
        for (auto next = steps.steps.begin() + 1; next != steps.steps.end(); ++next) {
            finishStep();
            // The slowest hand-over timed in this file takes 1000 ms, so 1100 leaves a little
            // room. Stopping on the frame of the exchange matters: the curtain is then either
            // fully down or was never lowered, and the next lines tell the two apart.
            waitUntil([&] { return app->stepClassName() == next->className; }, 1100);
            if (at("root.screen_mc").y == curtainUp)
                withoutCurtain.push_back(next->number);
            else
                EXPECT_EQ(at("root.screen_mc").y, curtainDown);
            // Gives the curtain time to rise again before its resting place is checked.
            wait(1600);
            EXPECT_EQ(at("root.screen_mc").y, curtainUp);
            // Nothing lowers it again over a finale, so there it rests hidden, until the next recipe shows it.
            EXPECT_EQ(at("root.screen_mc").visible, next + 1 != steps.steps.end());
            // A single child means that the old step has left the container and the new one was
            // added once.
            EXPECT_EQ(root().cont_mc().children().size(), 1U);
            EXPECT_TRUE(root().state().sp);
        }
        EXPECT_EQ(called, advances[number - 1]);
        // Exactly one step per recipe may arrive without the curtain, and it must be the one after
        // the interstitial.
        EXPECT_THAT(withoutCurtain, ElementsAre(afterInterstitialOf(number).number));
    }
}

TEST_F(StepHostTest, EachKindOfHandOverKeepsItsTimes) {
    struct Case {
        int recipe;
        bool spDuringHandOver;
        int raisedMs;
        int installedMs;
    };
    // The times count from `finishStep`. Recipe 1 raises `lev` at once, keeps `sp` set and
    // installs the step after 1000 ms; recipe 2 does both at 500 ms; recipe 5 raises `lev` after
    // 66 ms and installs 500 ms later, at 566.
    for (const Case& each : {Case{1, true, 0, 1000}, Case{2, false, 500, 500}, Case{5, false, 66, 566}}) {
        SCOPED_TRACE(each.recipe);
        jump(each.recipe, 2);
        const double start = stage().now();
        finishStep();
        EXPECT_EQ(root().state().sp, each.spDuringHandOver);
        // Waits for `lev` first, because in none of the cases is it raised later than the step is
        // installed. The other order would measure the wrong time for `lev`.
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
    // The points lie one unit inside the corners. Asking for the target there, rather than
    // comparing bounds, also shows that nothing lies above the curtain to catch a press.
    for (const Point corner : {Point{1, 1}, Point{1279, 1}, Point{1, 767}, Point{1279, 767}})
        EXPECT_TRUE(at("root.screen_mc").contains(stage().targetAt(corner)));
}

TEST_F(StepHostTest, ARecipeStartsWithFreshFurnitureButRecipe8KeepsItBetweenSteps) {
    jump(8, 2);
    // These references do not keep their clips alive: they turn false once the clip is gone. That
    // is how the test tells furniture that was kept from furniture that was built anew.
    const Ref<Clip> curtain = at("root.screen_mc");
    const Ref<Clip> toggle = root().sound_mc();
    root().hintOverlay().visible = true;
    finishStep();
    wait(2100);
    EXPECT_EQ(app->pageLabel(), "gamepage8");
    EXPECT_TRUE(curtain && toggle);
    EXPECT_FALSE(root().hintOverlay().visible);

    // Leaves two marks, a moved toggle and a stray child, which a fresh start of the recipe must
    // wipe out.
    root().sound_mc().x = 5;
    root().cont_mc().add<Clip>();
    finishStep();
    // Jumps away 300 ms into the hand-over. The long wait after the jump gives a leftover timer
    // the chance to fire, which would replace level9 by another step.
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
        const RecipeSteps& steps = listOf(recipe);
        for (const ListedStep& step : steps.steps) {
            jump(recipe, step.number);
            const Clip& more = root().more_btn();
            // Counting from the end, the last three steps have the distances 0, 1 and 2. Comparing
            // addresses works because `steps` refers to the list itself and not to a copy.
            const bool shown = steps.fromTheEnd(step) < 3 || (recipe == 1 && &step == &steps.opening());
            EXPECT_EQ(more.visible && more.y > 0, shown) << step.className;
            // The two toggles keep their distance of about 97 wherever the layout puts them.
            EXPECT_NEAR(root().mute_mc().x - root().sound_mc().x, 97, 5) << step.className;
        }
    }
}

TEST_F(StepHostTest, TheButtonsMakeRoomOnTheFinalesOfTheFirstFourRecipesAndOnRecipe5sOven) {
    const auto toggles = [this] { return std::pair{root().sound_mc().position(), root().mute_mc().position()}; };
    for (int recipe = 1; recipe <= recipeCount; ++recipe) {
        const RecipeSteps& steps = listOf(recipe);
        // The second step's layout stands for the usual one, against which the other steps of the
        // recipe are compared.
        jump(recipe, steps.steps[1].number);
        const auto usual = toggles();
        for (const ListedStep& step : steps.steps) {
            jump(recipe, step.number);
            const bool finale = &step == &steps.finale();
            const bool moved = (recipe >= 2 && recipe <= 4 && finale) || (recipe == 5 && step.role == StepRole::oven);
            EXPECT_EQ(toggles() != usual, moved) << step.className;
            if (finale) {
                // Recipe 1 belongs here although its toggles stay put: on its finale only the
                // more-games button leaves its usual x of 108.
                EXPECT_EQ(root().more_btn().x != 108, recipe <= 4) << step.className;
            }
        }
    }
}

TEST_F(StepHostTest, TheNextButtonTakesOnePressPerShowing) {
    jump(1, 3);
    for (const char* next : {"level4", "level5"}) {
        // Brings the button onto the stage by hand, as if a step had shown it.
        root().nxt_btn().x = 970;
        tap("root.nxt_btn");
        wait(66);
        // The second press comes 66 ms after the first, while the hand-over is under way. If it
        // counted, the recipe would move on twice and the first round would not end at level4.
        tap("root.nxt_btn");
        wait(3000);
        EXPECT_EQ(app->stepClassName(), next);
        EXPECT_EQ(root().nxt_btn().x, 1450);
        // Armed again for its next showing, it has left the stage, where nothing can press it.
        EXPECT_FALSE(root().nxt_btn().stageBounds().overlaps(stageRect));
    }
}

TEST_F(StepHostTest, AnAdvanceAboveItsBoundOnlyClearsSp) {
    jump(5, finaleOf(5).number);
    root().state().lev = finaleOf(5).number + 1;
    finishStep();
    // Waits longer than any hand-over timed above, so an exchange that was wrongly started would
    // have happened by now.
    wait(2100);
    EXPECT_FALSE(root().state().sp);
    EXPECT_EQ(root().state().lev, finaleOf(5).number + 1);
    EXPECT_EQ(app->stepClassName(), finaleOf(5).className);
}

// Above a page's bound an advance does nothing; most pages' bounds lie above their recipes' finales, and stay there.
TEST_F(StepHostTest, EachPageKeepsItsAdvanceBound) {
    const std::vector<std::pair<std::string_view, int>> bounds{
        {"gamepage", 12},   {"gamepage1", 15},  {"gamepage4", 16}, {"gamepage5", 14},
        {"gamepage6", 14},  {"gamepage7", 14},  {"gamepage8", 18}, {"gamepage9", 18},
        {"gamepage10", 18}, {"gamepage11", 18}, {"gamepage12", 18}};
    for (const auto& [label, bound] : bounds)
        EXPECT_EQ(findRecipePage(label)->boundOfAdvance(recipeSteps()), bound) << label;
}

TEST_F(StepHostTest, EveryStepButTheFinaleHandsOnWithinItsPagesBound) {
    for (int number = 1; number <= recipeCount; ++number) {
        const RecipePage& page = *findRecipePage(recipeNumbered(number).page);
        const std::vector<ListedStep>& steps = listOf(number).steps;
        // Stops before the finale, which has no next step to hand on to.
        for (auto step = steps.begin(); step + 1 != steps.end(); ++step) {
            // Recipe 1 raises `lev` first and bounds the exchange.
            const int checked = page.handover == Handover::AsCurtainRises ? (step + 1)->number : step->number;
            EXPECT_LE(checked, page.boundOfAdvance(recipeSteps())) << step->className;
        }
    }
}

TEST_F(StepHostTest, AMissingStepIsReportedAndTheCurtainStillRises) {
    // Has to come before the jump, which launches the application with these options. The recipes
    // are then listed, but none of their steps can be made.
    options.registerSteps = registerLists;
    jump(8, 2);
    finishStep();
    wait(2100);
    EXPECT_EQ(at("root.screen_mc").y, curtainUp);
    // Takes the faults out of the log while checking them, as the fixture's destructor would
    // otherwise fail the test. There is one for the step jumped to and one for the step after it.
    EXPECT_THAT(std::exchange(log.faults, {}), ElementsAre(HasSubstr("mirelo8.level2"), HasSubstr("mirelo8.level3")));
}

} // namespace
} // namespace tw

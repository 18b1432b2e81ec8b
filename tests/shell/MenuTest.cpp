/*
 * Follows the shell from the preloader through the start page to the recipe menu on a device
 * without ads. Time is driven by explicit waits, so the tests check states just before and just
 * after a change. Stored locks, music order and language are checked through what the pages show
 * and what the stores and audio hold afterwards.
 */
#include "shell/ShellFixture.h"

#include "shell/RecipeTable.h"

namespace tw {
namespace {

using testing::ElementsAre;
using MenuTest = ShellFixture;

TEST_F(MenuTest, TheBarWaitsForConsentFillsInFiveSecondsAndLeadsToTheStartPageWithMusic) {
    launch();
    EXPECT_EQ(at("root.bar_content").currentFrame(), 2);
    // The bar starts only after consent, so the times below count from the first sight of 0%.
    waitUntil([this] { return shows("root.bar_content.Loader_txt") && textOf("root.bar_content.Loader_txt") == "0%"; });
    wait(2450);
    EXPECT_EQ(textOf("root.bar_content.Loader_txt"), "50%");
    EXPECT_DOUBLE_EQ(at("root.bar_content.loadbar.bar").scaleX, 0.5);
    // Now 2450 + 3450 = 5900 ms have passed: the bar is full but the page has not changed. The
    // next 150 ms bring the start page and its music.
    wait(3450);
    EXPECT_EQ(textOf("root.bar_content.Loader_txt"), "100%");
    EXPECT_EQ(audio.music, "");

    wait(150);
    EXPECT_EQ(app->pageLabel(), "startpage");
    EXPECT_EQ(textOf("root.play_btn.txt"), "PLAY");
    EXPECT_EQ(audio.music, "bg1");
    EXPECT_EQ(audio.musicPlayback.repeats, 20);
    EXPECT_EQ(audio.musicPlayback.volume, 0.5);
}

TEST_F(MenuTest, ThePreloaderWaitsForThePlayerToComeBack) {
    launch();
    stage().setFocus(false);
    EXPECT_FALSE(shows("leaveui")) << "the first ten seconds expect interruptions";
    // Outlasts both the filling of the bar and the ten seconds in which interruptions are
    // expected, so the second loss of focus does open the dialog.
    wait(15'000);
    stage().setFocus(true);
    stage().setFocus(false);
    stage().setFocus(true);
    wait(2000);
    EXPECT_EQ(app->pageLabel(), "");

    tap("leaveui.resume_ui");
    // Far less than the five seconds of a full run: the bar is not started again after the resume.
    wait(1100);
    EXPECT_EQ(app->pageLabel(), "startpage");
}

TEST_F(MenuTest, RecipeButtonsAreArmedAfterHalfASecond) {
    launchToStartPage();
    tap("root.play_btn");
    // The tap at 400 ms is ignored and the one at 500 ms is taken.
    wait(400);
    tap("root.play_btn5");
    EXPECT_EQ(app->pageLabel(), "levelselect");
    wait(100);
    tap("root.play_btn5");
    EXPECT_EQ(app->pageLabel(), "gamepage5");
}

TEST_F(MenuTest, WithoutAdsEveryButtonStartsItsRecipeAndTurnsTheMusic) {
    launchToStartPage();
    std::vector<std::string> steps;
    for (int recipe = 1; recipe <= recipeCount; ++recipe) {
        const std::string button = "root.play_btn" + std::to_string(recipe);
        tap("root.play_btn");
        wait(500);
        EXPECT_EQ(at(button).currentFrame(), 2) << "shows the recipe as open";
        tap(button);
        steps.push_back(app->stepClassName());
        // Back to the start page, because each round begins with its play button.
        asStep(&Root::gotoStartPage);
    }
    EXPECT_THAT(steps, ElementsAre("level13", "candy.level1", "layerbun.level1", "layerbun.level8", "cake.level1",
                                   "mirelo.level1", "ice2.level1", "mirelo8.level1", "tovasco1.level1",
                                   "tovasco.level1", "mirelo11.level1", "mirelo12.level1"));
    // The first eight entries are enough to see the tunes go from bg1 through bg2 and bg6 and come
    // round again.
    audio.musicPlayed.resize(8);
    EXPECT_THAT(audio.musicPlayed, ElementsAre("bg1", "bg2", "bg2", "bg6", "bg6", "bg1", "bg1", "bg2"));
    // Playing recipe 10 without ads must not store it as unlocked.
    EXPECT_FALSE(stores.open("levels").contains("recipe10loc1"));
}

TEST_F(MenuTest, AStoredLockOtherThanOneOrTwoReadsAsAbsentAndWithoutAdsLocksNothing) {
    KeyValueStore& levels = stores.open("levels");
    // Written before the launch, so the shell finds them when it starts. Only 1 and 2 are valid:
    // 0, 7 and the text count as absent, which without ads means open, so recipes 1, 11 and 12
    // show frame 2 and only recipe 2 shows frame 1.
    levels.set("recipe1loc1", 0);
    levels.set("recipe2loc1", 1);
    levels.set("recipe10loc1", 2);
    levels.set("recipe11loc1", 7);
    levels.set("recipe12loc1", "open");
    launchToRecipeSelect();
    for (const auto& [recipe, frame] : {std::pair{1, 2}, {2, 1}, {10, 2}, {11, 2}, {12, 2}})
        EXPECT_EQ(at("root.play_btn" + std::to_string(recipe)).currentFrame(), frame) << recipe;
    EXPECT_EQ(stores.open("levels").text("recipe12loc1"), "open") << "for a build with ads";
}

TEST_F(MenuTest, LabelsFollowANewLanguageAtOnceAndDialogsAtTheNextLaunch) {
    launchToStartPage();
    stage().keyDown(keys::Back);
    const auto& languages = root().LOC().languages();
    root().LOC().changeLang(*std::ranges::find(languages, "DE", &LocLanguage::shortCode));
    // The label on the page changes at once, while the dialog that is already open keeps its
    // English text until a new launch.
    EXPECT_EQ(textOf("root.play_btn.txt"), "SPIELEN");
    EXPECT_EQ(textOf("leaveui.leave_ui.leaveui_yes.yes"), "YES");

    launch();
    stage().keyDown(keys::Back);
    EXPECT_EQ(textOf("leaveui.leave_ui.leaveui_yes.yes"), "JA");
}

} // namespace
} // namespace tw

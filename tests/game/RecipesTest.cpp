/*
 * Plays recipes through a Rig and expects the rehearsal of each step to report no problems. One
 * route taps the recipe's button and follows its listed steps in order to the start page, with and
 * without sensors. The other jumps straight to each step in a fresh Rig and lets monkey events
 * loose on it first. The recipe number is the test parameter.
 */
#include "drive/Rehearsal.h"
#include "shell/Pages.h"
#include "shell/RecipeTable.h"
#include "steps/Step.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::IsEmpty;

struct EveryRecipe : testing::TestWithParam<int> {
    /// Presses the recipe's own button, and has the robot play on to the start page.
    static void playThrough(const RigOptions& options) {
        Rig rig(options);
        constexpr long enough = 30 * framesPerSecond;
        // A robot that gets stuck makes autoPlay return false, which ends the test instead of
        // looping for ever.
        while (rig.game().pageLabel() != pages::recipeSelect)
            ASSERT_TRUE(rig.autoPlay(enough));
        rig.runFrames(framesPerSecond);
        const Node* button = descendantNamed(rig.stage().top(), "play_btn" + std::to_string(GetParam()));
        ASSERT_NE(button, nullptr);
        const Point middle = button->stageBounds().centre();
        rig.give({Input::Kind::Down, middle.x, middle.y});
        rig.give({Input::Kind::Up, middle.x, middle.y});

        for (const ListedStep& step : rig.game().stepsOf(GetParam()).steps) {
            // An empty class name means that no step is open yet. The result of autoPlay needs no
            // check, as the next assertion fails if the wrong step, or none, has opened.
            if (rig.game().stepClassName().empty())
                rig.autoPlay(enough);
            ASSERT_EQ(rig.game().stepClassName(), step.className);
            EXPECT_EQ(dynamic_cast<const Step&>(*rig.game().currentStep()).scene(), step.scene)
                << "plays the scene of its place";
            ASSERT_THAT(rehearseStep(rig).problems, IsEmpty());
        }
        EXPECT_EQ(rig.game().pageLabel(), pages::start);
    }
};

TEST_P(EveryRecipe, PlaysFromItsButtonToTheStartPageWithSensors) {
    playThrough({});
}

TEST_P(EveryRecipe, PlaysFromItsButtonToTheStartPageWithoutSensors) {
    playThrough({.accelerometer = false, .microphone = false});
}

TEST_P(EveryRecipe, EveryStepCanBeFinishedAfterAMonkeyHasBeenAtIt) {
    constexpr int monkeyEvents = 250;
    for (const int step : stepsOf(GetParam())) {
        for (const bool sensors : {false, true}) {
            Rig rig({.accelerometer = sensors, .microphone = sensors});
            rig.jump(GetParam(), step);
            // The last argument differs between the two runs of a step: step 3 passes 3 with
            // sensors and 103 without.
            const Verdict verdict = rehearseStep(rig, monkeyEvents, sensors ? step : step + 100);
            // What is streamed into an expectation is evaluated only when it fails, so saveReplay
            // runs for failures alone.
            EXPECT_THAT(verdict.problems, IsEmpty()) << verdict.saveReplay(GetParam(), step, sensors);
        }
    }
}

// Range leaves out its end, so the + 1 brings in the last recipe.
INSTANTIATE_TEST_SUITE_P(Recipe, EveryRecipe, testing::Range(1, recipeCount + 1), testing::PrintToStringParamName());

} // namespace
} // namespace tw

/*
 * Checks how a recipe's list of entries becomes numbered steps with class names, scenes and
 * successors. The fixture's entries append each place they receive to a shared vector, so a test
 * calls `addRecipe` first and then compares that vector with what the registry holds. Later tests
 * cover rejected lists, and steps built from a real class through the bench.
 */
#include "steps/StepList.h"

#include "support/StepBench.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

/// A list whose entries write down where they were put.
class StepListTest : public testing::Test {
protected:
    // The clip factory returns null, as these tests look only at places. The lambda keeps `this`,
    // so the entries must not outlive the fixture.
    ListEntry entry(StepRole role = StepRole::own) {
        return {.role = role, .make = [this](const StepPlace& place) {
                    places.push_back(place);
                    return StepFactory([](const StepContext&) { return std::shared_ptr<Clip>(); });
                }};
    }
    std::vector<std::string> scenes() const {
        std::vector<std::string> names;
        for (const StepPlace& place : places)
            names.push_back(place.scene);
        return names;
    }
    // The recipe must be registered already, since the lookup gives null for an unknown one and is
    // dereferenced here.
    std::vector<int> numbers(int recipe) const {
        std::vector<int> found;
        for (const ListedStep& step : registry.recipe(recipe)->steps)
            found.push_back(step.number);
        return found;
    }

    StepRegistry registry;
    std::vector<StepPlace> places;
};

TEST_F(StepListTest, NumbersNamesAndRolesFollowThePlaces) {
    addRecipe(
        registry, {.recipe = 8, .package = "mirelo8"},
        {entry(StepRole::shop), entry(), entry(StepRole::oven).thenInterstitial(), entry(), entry(StepRole::finale)});
    const RecipeSteps& list = *registry.recipe(8);
    EXPECT_THAT(numbers(8), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list.withRole(StepRole::oven).className, "mirelo8.level3");
    EXPECT_TRUE(list.withRole(StepRole::oven).interstitialAfter);
    EXPECT_EQ(list.finale().className, "mirelo8.level5");
    // Counts the steps that follow: the opening is step 1 of 5, so 4 remain.
    EXPECT_EQ(list.fromTheEnd(list.opening()), 4);
    EXPECT_THAT(scenes(),
                ElementsAre("mirelo8/level1", "mirelo8/level2", "mirelo8/level3", "mirelo8/level4", "mirelo8/level5"));
    EXPECT_TRUE(registry.contains("mirelo8.level4"));
    // Roles are counted from 1, and this list has a single oven.
    EXPECT_THROW(list.withRole(StepRole::oven, 2), std::out_of_range);
}

TEST_F(StepListTest, AStepInsertedWithASceneOfItsOwnLeavesTheOtherScenesAsTheyAre) {
    addRecipe(registry, {.recipe = 8, .package = "mirelo8"},
              {entry(StepRole::shop), entry(), entry().named("chill"), entry(), entry(StepRole::finale)});
    // A scene of its own uses up no scene number: the fourth place plays level3 and the fifth
    // level4, while class names still follow the place, up to level5.
    EXPECT_THAT(numbers(8), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(scenes(),
                ElementsAre("mirelo8/level1", "mirelo8/level2", "mirelo8/chill", "mirelo8/level3", "mirelo8/level4"));
    EXPECT_EQ(places.back().className, "mirelo8.level5");
    for (std::size_t place = 0; place < places.size(); ++place)
        EXPECT_EQ(registry.recipe(8)->steps[place].scene, places[place].scene) << "the list tells the same";
}

TEST_F(StepListTest, ARecipeThatOpensAfterItsFinaleRestartsThere) {
    addRecipe(registry, {.recipe = 1, .opensAfterFinale = true},
              {entry(StepRole::shop), entry(), entry(), entry(StepRole::finale)});
    // The shop, though listed first, takes the number after the finale's: the others get 1 to 3,
    // so it becomes 4. It is also the step to restart from, and the finale's next step is 0.
    EXPECT_THAT(numbers(1), ElementsAre(4, 1, 2, 3));
    EXPECT_THAT(scenes(), ElementsAre("recipe1/level4", "recipe1/level1", "recipe1/level2", "recipe1/level3"));
    EXPECT_EQ(places.front().className, "level4");
    for (const StepPlace& place : places)
        EXPECT_EQ(place.restartStep, 4);
    EXPECT_EQ(places.front().nextStep, 1) << "the shop goes on with step 1";
    EXPECT_EQ(places[2].nextStep, 3);
    EXPECT_EQ(places.back().nextStep, 0);

    // Places pile up across calls, so the first recipe's must go before `scenes()` is compared
    // again.
    places.clear();
    addRecipe(registry, {.recipe = 4, .package = "layerbun", .first = 8}, {entry(), entry(StepRole::finale)});
    EXPECT_THAT(numbers(4), ElementsAre(8, 9));
    EXPECT_THAT(scenes(), ElementsAre("layerbun/level8", "layerbun/level9"));
    // Numbering from 8 does not move the restart step, which stays 1.
    EXPECT_EQ(places.front().restartStep, 1);
}

TEST_F(StepListTest, AListMustEndWithItsFinaleAndComeOnce) {
    EXPECT_THROW(addRecipe(registry, {.recipe = 2, .package = "candy"}, {entry(), entry(StepRole::oven)}),
                 std::logic_error);
    EXPECT_THROW(addRecipe(registry, {.recipe = 2, .package = "candy"}, {}), std::logic_error);
    // The two refused lists left nothing registered, so number 2 is still free. Once taken, it is
    // refused even to another package.
    addRecipe(registry, {.recipe = 2, .package = "candy"}, {entry(StepRole::finale)});
    EXPECT_THROW(addRecipe(registry, {.recipe = 2, .package = "other"}, {entry(StepRole::finale)}), std::logic_error);
    EXPECT_EQ(registry.recipe(3), nullptr);
}

/// A class of a recipe's own that takes its scene from its place.
class PlacedStep : public Step {
public:
    PlacedStep(const StepContext& context, const std::string& place) : Step(context, place), scene(place) {}
    const std::string scene;
};

class OwnStepTest : public testing::Test, public StepBench {};

TEST_F(OwnStepTest, AClassMadeWithASceneTakesTheOneOfItsPlace) {
    addRecipe(registry, {.recipe = 8, .package = "mirelo8"},
              {ownStep<PlacedStep>(StepRole::shop), ownStep<PlacedStep>().named("level5"), ownStep<PlacedStep>(),
               ownStep<PlacedStep>(StepRole::finale)});
    for (const auto& [className, scene] :
         {std::pair{"mirelo8.level2", "mirelo8/level5"}, {"mirelo8.level3", "mirelo8/level2"}}) {
        open(className);
        // The cast to a reference throws if the bench opened a step of another class.
        EXPECT_EQ(dynamic_cast<PlacedStep&>(*step).scene, scene);
    }
}

} // namespace
} // namespace tw

#pragma once

#include "recipes/Recipes.h"
#include "root/StepRegistry.h"

#include <stdexcept>
#include <string>
#include <string_view>

// The game's own lists of steps, for the tests of programs that link the recipes: steps by their role or scene, so
// that a test still means the same step when a recipe gains one.
namespace tw {

inline const RecipeSteps& listOf(int recipe) {
    return recipeSteps().stepsOf(recipe);
}

/// A step of the recipe's own, by its scene, such as "cake/level4": a step inserted with a scene of its own leaves it.
inline const ListedStep& playing(int recipe, std::string_view scene) {
    for (const ListedStep& step : listOf(recipe).steps) {
        if (step.scene == scene)
            return step;
    }
    throw std::out_of_range("recipe " + std::to_string(recipe) + " plays no scene " + std::string(scene));
}
inline const ListedStep& shopOf(int recipe) {
    return listOf(recipe).withRole(StepRole::shop);
}
/// The `nth` oven, from 1: recipe 12 has two.
inline const ListedStep& ovenOf(int recipe, int nth = 1) {
    return listOf(recipe).withRole(StepRole::oven, nth);
}
inline const ListedStep& finaleOf(int recipe) {
    return listOf(recipe).finale();
}
/// So many steps before the finale.
inline const ListedStep& beforeFinaleOf(int recipe, int steps = 1) {
    const RecipeSteps& list = listOf(recipe);
    return list.steps.at(list.steps.size() - 1 - static_cast<std::size_t>(steps));
}
/// The step after which the interstitial comes.
inline const ListedStep& interstitialOf(int recipe) {
    for (const ListedStep& step : listOf(recipe).steps) {
        if (step.interstitialAfter)
            return step;
    }
    throw std::out_of_range("recipe " + std::to_string(recipe) + " has no interstitial");
}
inline const ListedStep& afterInterstitialOf(int recipe) {
    return *(&interstitialOf(recipe) + 1);
}

} // namespace tw

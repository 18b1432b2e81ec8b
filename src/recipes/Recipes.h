#pragma once

namespace tw {

class StepRegistry;

/// Adds every step of every recipe.
void registerRecipes(StepRegistry& registry);
/// Every recipe's steps, registered once, for those who only read the lists.
const StepRegistry& recipeSteps();

} // namespace tw

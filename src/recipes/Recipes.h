#pragma once

namespace tw {

class StepRegistry;

/// Adds every step of every recipe.
void registerRecipes(StepRegistry& registry);

} // namespace tw

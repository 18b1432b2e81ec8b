#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 1, the microwave chocolate cake, whose class names have no package.
void registerRecipe1(StepRegistry& registry);

} // namespace tw

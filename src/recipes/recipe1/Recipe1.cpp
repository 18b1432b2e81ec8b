#include "recipes/recipe1/Recipe1.h"

namespace tw {

void registerRecipe1(StepRegistry&) {}

} // namespace tw

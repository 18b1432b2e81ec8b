/*
 * Gathers the recipes' step registrations in one call, and keeps one registry filled by that same
 * call for readers who need no registry of their own.
 */
#include "recipes/Recipes.h"

#include "recipes/cake/Cake.h"
#include "recipes/candy/Candy.h"
#include "recipes/ice2/Ice2.h"
#include "recipes/layerbun/Layerbun.h"
#include "recipes/mirelo/Mirelo.h"
#include "recipes/mirelo11/Mirelo11.h"
#include "recipes/mirelo12/Mirelo12.h"
#include "recipes/mirelo8/Mirelo8.h"
#include "recipes/recipe1/Recipe1.h"
#include "recipes/tovasco/Tovasco.h"
#include "recipes/tovasco1/Tovasco1.h"
#include "root/StepRegistry.h"

namespace tw {

void registerRecipes(StepRegistry& registry) {
    registerRecipe1(registry);
    registerCandy(registry);
    registerLayerbun(registry);
    registerCake(registry);
    registerMirelo(registry);
    registerIce2(registry);
    registerMirelo8(registry);
    registerTovasco1(registry);
    registerTovasco(registry);
    registerMirelo11(registry);
    registerMirelo12(registry);
}

const StepRegistry& recipeSteps() {
    // Built on the first call and kept for the rest of the run; C++ runs this initialisation once,
    // even if several threads arrive together.
    static const StepRegistry registry = [] {
        StepRegistry steps;
        registerRecipes(steps);
        return steps;
    }();
    return registry;
}

} // namespace tw

/*
 * Keeps one integer per recipe in the "levels" store and falls back on the recipe table when none
 * is stored.
 */
#include "shell/RecipeLocks.h"

#include "platform/Stores.h"
#include "shell/RecipeTable.h"

namespace tw {
namespace {

std::string keyOf(int recipe) {
    return "recipe" + std::to_string(recipe) + "loc1";
}

} // namespace

RecipeLocks::RecipeLocks(Stores& stores) : sharedObj_(stores.open("levels")) {}

Lock RecipeLocks::of(int recipe) const {
    const auto stored = sharedObj_.integer(keyOf(recipe));
    // Any other stored number counts as none: recipe 10 then starts Locked, since it needs a
    // reward, and recipe 1 Open.
    for (const Lock lock : {Lock::Locked, Lock::Open}) {
        if (stored == static_cast<int>(lock))
            return lock;
    }
    return recipeNumbered(recipe).needsReward ? Lock::Locked : Lock::Open;
}

void RecipeLocks::unlock(int recipe) {
    sharedObj_.set(keyOf(recipe), static_cast<int>(Lock::Open));
    sharedObj_.flush();
}

} // namespace tw

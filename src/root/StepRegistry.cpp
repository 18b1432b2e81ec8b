/*
 * Keeps two ordered maps, one from class name to step factory and one from recipe number to step
 * list, and answers lookups in them. Registration refuses a name or number that is taken, so an
 * entry is not replaced. A number looked up with `numbered` or `recipe` may miss and gives null;
 * the other lookups throw instead.
 */
#include "root/StepRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

const ListedStep* RecipeSteps::numbered(int number) const {
    const auto found = std::ranges::find(steps, number, &ListedStep::number);
    return found == steps.end() ? nullptr : &*found;
}

const ListedStep& RecipeSteps::withRole(StepRole role, int nth) const {
    for (const ListedStep& step : steps) {
        // `nth` counts down on matching steps only: for 2, the first match brings it to 1 and the
        // second to 0, which returns. A value of 0 turns negative and ends in the throw.
        if (step.role == role && --nth == 0)
            return step;
    }
    throw std::out_of_range("recipe " + std::to_string(recipe) + " has too few steps of that role");
}

int RecipeSteps::fromTheEnd(const ListedStep& step) const {
    // The index comes from the address, so `step` must be an element of this very list, not a
    // copy. Of 10 steps, the one at index 7 gives 2.
    return static_cast<int>(steps.size()) - 1 - static_cast<int>(&step - steps.data());
}

void StepRegistry::add(const std::string& className, StepFactory factory) {
    if (!factories_.emplace(className, std::move(factory)).second)
        throw std::logic_error("the step '" + className + "' is registered twice");
}

std::vector<std::string> StepRegistry::classNames() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    // The map is sorted as text, so "cake.level10" comes before "cake.level8".
    for (const auto& entry : factories_)
        names.push_back(entry.first);
    return names;
}

std::shared_ptr<Clip> StepRegistry::create(const std::string& className, const StepContext& context) const {
    const auto found = factories_.find(className);
    if (found == factories_.end())
        throw std::out_of_range("there is no step '" + className + "'");
    return found->second(context);
}

void StepRegistry::addRecipe(RecipeSteps steps) {
    const int number = steps.recipe;
    // `opening()` and `finale()` read the ends of the list unchecked, which needs at least one
    // step.
    if (steps.steps.empty())
        throw std::logic_error("recipe " + std::to_string(number) + " has no steps");
    if (!recipes_.emplace(number, std::move(steps)).second)
        throw std::logic_error("recipe " + std::to_string(number) + " is listed twice");
}

const RecipeSteps* StepRegistry::recipe(int number) const {
    const auto found = recipes_.find(number);
    return found == recipes_.end() ? nullptr : &found->second;
}

const RecipeSteps& StepRegistry::stepsOf(int recipe) const {
    if (const RecipeSteps* found = this->recipe(recipe))
        return *found;
    throw std::out_of_range("recipe " + std::to_string(recipe) + " has no steps");
}

} // namespace tw

#pragma once

#include "root/StepContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class Clip;

using StepFactory = std::function<std::shared_ptr<Clip>(const StepContext&)>;

/// What a step is to the shell: one of the stations that most recipes share, or a step of the recipe's own.
enum class StepRole { shop, own, oven, finale };

/// One step in a recipe's list.
struct ListedStep {
    /// The root's `lev` while it is on.
    int number = 0;
    std::string className;
    /// The scene that its place gives it, which stays where it is when a step with a scene of its own is inserted.
    std::string scene;
    StepRole role = StepRole::own;
    /// An interstitial, instead of the curtain, leads from this step to the next.
    bool interstitialAfter = false;
};

/// A recipe's steps, in play order: the first opens it, the last is its finale.
struct RecipeSteps {
    int recipe = 0;
    std::vector<ListedStep> steps;

    /// Null for a number that is not in the list.
    const ListedStep* numbered(int number) const;
    /// The `nth` step of that role, from 1. Throws `std::out_of_range` if there are fewer.
    const ListedStep& withRole(StepRole role, int nth = 1) const;
    const ListedStep& opening() const { return steps.front(); }
    const ListedStep& finale() const { return steps.back(); }
    /// Counts from the end: 0 for the finale, 1 for the step before it.
    int fromTheEnd(const ListedStep& step) const;
};

/// Finds a step by its class name: "cake.level8" or, for recipe 1, plain "level8"; and a recipe's steps by its number.
class StepRegistry {
public:
    /// Throws if the name is taken.
    void add(const std::string& className, StepFactory factory);

    /// Registers a step that is constructed from the context and copies of `arguments`, such as its table row.
    template <class StepClass, class... Arguments>
    void add(const std::string& className, Arguments... arguments) {
        add(className, StepFactory([arguments...](const StepContext& context) {
                return std::make_shared<StepClass>(context, arguments...);
            }));
    }

    bool contains(const std::string& className) const { return factories_.contains(className); }
    std::vector<std::string> classNames() const;
    /// Throws if no step has that name.
    std::shared_ptr<Clip> create(const std::string& className, const StepContext& context) const;

    /// Throws if the recipe has a list already. The steps themselves are added one by one.
    void addRecipe(RecipeSteps steps);
    /// Null for a recipe without a list.
    const RecipeSteps* recipe(int number) const;
    /// Throws `std::out_of_range` for a recipe without a list.
    const RecipeSteps& stepsOf(int recipe) const;
    const std::map<int, RecipeSteps>& recipes() const { return recipes_; }

private:
    std::map<std::string, StepFactory> factories_;
    std::map<int, RecipeSteps> recipes_;
};

} // namespace tw

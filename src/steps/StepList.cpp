/*
 * Turns a recipe's ordered entries into registered step factories and a record of the whole list.
 * Class numbers are dealt to all places, scene numbers only to entries without a scene name of
 * their own. Each entry's `make` receives the resulting place and returns the factory, and the
 * list is registered after all of its steps.
 */
#include "steps/StepList.h"

#include <algorithm>
#include <stdexcept>

namespace tw {
namespace {

/// The name that a number gives a step's class and its scene alike.
std::string levelNamed(int number) {
    return "level" + std::to_string(number);
}

std::string classNameOf(const RecipeNumbering& numbering, int number) {
    const std::string level = levelNamed(number);
    return numbering.package.empty() ? level : numbering.package + "." + level;
}

std::string sceneFolderOf(const RecipeNumbering& numbering) {
    return numbering.package.empty() ? "recipe1" : numbering.package;
}

/// The numbers of so many places, in play order.
std::vector<int> numbersOf(const RecipeNumbering& numbering, int places) {
    std::vector<int> numbers;
    // With `first` 1 and 4 places this gives 4, 1, 2, 3, and without the flag 1, 2, 3, 4. If every
    // entry names its scene, the scene count is 0 and the test keeps the result empty.
    if (numbering.opensAfterFinale && places > 0)
        numbers.push_back(numbering.first + places - 1);
    while (static_cast<int>(numbers.size()) < places)
        numbers.push_back(numbering.first + static_cast<int>(numbers.size()) - (numbering.opensAfterFinale ? 1 : 0));
    return numbers;
}

} // namespace

// Moves the temporary entry on, so that calls can be chained inside a list.
ListEntry ListEntry::named(std::string name) && {
    scene = std::move(name);
    return std::move(*this);
}

ListEntry ListEntry::thenInterstitial() && {
    interstitialAfter = true;
    return std::move(*this);
}

void addRecipe(StepRegistry& registry, const RecipeNumbering& numbering, std::vector<ListEntry> steps) {
    // This also makes sure that there is a first number to read below.
    if (steps.empty() || steps.back().role != StepRole::finale)
        throw std::logic_error("the list of recipe " + std::to_string(numbering.recipe) + " must end with its finale");
    const std::vector<int> numbers = numbersOf(numbering, static_cast<int>(steps.size()));
    const int numberedScenes =
        static_cast<int>(std::ranges::count_if(steps, [](const ListEntry& entry) { return entry.scene.empty(); }));
    const std::vector<int> sceneNumbers = numbersOf(numbering, numberedScenes);

    RecipeSteps list{.recipe = numbering.recipe};
    std::size_t numberedScene = 0;
    for (std::size_t place = 0; place < steps.size(); ++place) {
        const ListEntry& entry = steps[place];
        // The counter advances only for unnamed scenes. With four entries, numbered from 1, of
        // which the second has its own name, the classes are level1 to level4 and the scenes
        // level1, that name, level2 and level3.
        const std::string sceneName = entry.scene.empty() ? levelNamed(sceneNumbers[numberedScene++]) : entry.scene;
        const StepPlace where{.className = classNameOf(numbering, numbers[place]),
                              .scene = sceneFolderOf(numbering) + "/" + sceneName,
                              .restartStep = numbering.opensAfterFinale ? numbers.front() : 1,
                              .nextStep = place + 1 < steps.size() ? numbers[place + 1] : 0};
        registry.add(where.className, entry.make(where));
        list.steps.push_back({.number = numbers[place],
                              .className = where.className,
                              .scene = where.scene,
                              .role = entry.role,
                              .interstitialAfter = entry.interstitialAfter});
    }
    registry.addRecipe(std::move(list));
}

} // namespace tw

#pragma once

#include "root/StepRegistry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tw {

/// What a step gets from its place in the list.
struct StepPlace {
    std::string className;
    std::string scene;
    /// The root's `lev` after a finale's again press.
    int restartStep = 1;
    /// The number of the step that plays after this one; 0 after the finale.
    int nextStep = 0;
};

/// A step as a recipe's list states it: its role, and how it is made at its place.
struct ListEntry {
    StepRole role = StepRole::own;
    std::function<StepFactory(const StepPlace&)> make;
    /// A scene name of its own, in the package's folder; otherwise the list numbers the scene.
    std::string scene{};
    bool interstitialAfter = false;

    /// Plays "<package>/<name>" rather than the scene that the list's numbering gives.
    ListEntry named(std::string name) &&;
    /// An interstitial, instead of the curtain, leads to the next step.
    ListEntry thenInterstitial() &&;
};

/// How a recipe's list names its steps.
struct RecipeNumbering {
    int recipe = 0;
    /// Class names are "<package>.level<N>" and scenes "<package>/level<N>"; recipe 1 has none: "level<N>" and
    /// "recipe1/level<N>".
    std::string package;
    /// The number of the first step. Recipes 3 and 4 share a package, and 4 goes on from 8.
    int first = 1;
    /// The opening step takes the number after the finale, and the next one `first`; an again press returns to it.
    bool opensAfterFinale = false;
};

/// Registers each step of the list under the number that its place gives it, and the list itself.
///
/// A step's number is its place. Its scene is numbered the same way, but among the entries that do not name their
/// own scene, so a step that is inserted with a name of its own leaves every other scene as it is.
void addRecipe(StepRegistry& registry, const RecipeNumbering& numbering, std::vector<ListEntry> steps);

/// Gives a row that has a `scene` the one of its place, one that has a `nextStep` the number that follows it, and a
/// finale's end its restart; other arguments pass as they are.
template <class Row>
Row placedRow(Row row, const StepPlace& place) {
    if constexpr (requires { row.scene = place.scene; })
        row.scene = place.scene;
    if constexpr (requires { row.nextStep = place.nextStep; })
        row.nextStep = place.nextStep;
    if constexpr (requires { row.end.firstStep = place.restartStep; })
        row.end.firstStep = place.restartStep;
    return row;
}

/// A step of a station's class, made from its rows: `placed<OvenStep>(StepRole::oven, row)`.
template <class StepClass, class... Rows>
ListEntry placed(StepRole role, Rows... rows) {
    return {.role = role, .make = [rows...](const StepPlace& place) {
                return StepFactory([... rows = placedRow(rows, place)](const StepContext& context) {
                    return std::make_shared<StepClass>(context, rows...);
                });
            }};
}

/// A step of a class of the recipe's own, made with the context and the scene of its place.
template <class StepClass>
ListEntry ownStep(StepRole role = StepRole::own) {
    return {.role = role, .make = [](const StepPlace& place) {
                return StepFactory([scene = place.scene](const StepContext& context) {
                    return std::make_shared<StepClass>(context, scene);
                });
            }};
}

} // namespace tw

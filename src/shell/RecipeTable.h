#pragma once

#include "root/StepRegistry.h"
#include "stage/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

inline constexpr int recipeCount = 12;

/// How an advance operation times the raising of `lev` and the exchange of the steps.
enum class Handover {
    /// `lev` rises after a moment, and the steps are exchanged when the curtain is down.
    Usual,
    /// `lev` rises at once, and the steps are exchanged as the curtain starts to rise. `sp` stays set.
    AsCurtainRises,
    /// `lev` rises only when the steps are exchanged.
    RaiseAtExchange,
};

/// Steps of a recipe, by their place in its list.
enum class StepSpan {
    finale,
    /// The finale and the two steps before it.
    lastThree,
    /// The step that opens the recipe.
    opening,
    oven,
};

/// Where the shell's buttons stand on some steps. A toggle without a place is not moved.
struct ButtonLayout {
    /// The steps that it serves; none for the layout that serves all others.
    std::vector<StepSpan> on{};
    Point more{108, 54};
    bool moreShown = true;
    std::optional<Point> sound{};
    std::optional<Point> mute{};
};

/// A step's place on the page that hosts it; both are null for a number that no recipe of the page lists.
struct PageStep {
    const RecipeSteps* recipe = nullptr;
    const ListedStep* step = nullptr;

    /// It comes in after an interstitial instead of the curtain.
    bool afterInterstitial() const;
};

/// The advance bound of a page that stops at its recipes' last finale.
inline constexpr std::optional<int> lastFinale{};

/// A page of the root that hosts steps. Recipes 3 and 4 share one.
struct RecipePage {
    std::string_view label{};

    /// The name of the advance operation.
    std::string_view advance{};
    Handover handover = Handover::Usual;
    /// The advance does nothing while `lev` is above this; `lastFinale` is the highest finale of the page's recipes.
    /// A number is the page's own and lies above its recipes' finales, which never advance: a list may grow up to it
    /// (the step before the finale must be within it) without moving it.
    std::optional<int> advanceBound = 18;
    /// If given, steps are exchanged by a trip to this page, which sends the root straight back.
    std::string_view returnPage{};

    /// The child that is the hint overlay, if the page has one, and the frame on which each install parks it.
    std::string_view overlay{};
    std::optional<int> overlayParkingFrame{};

    /// The first layout that serves a step places its buttons; the last serves all other steps.
    std::vector<ButtonLayout> buttons{};
    bool hasNextButton = false;
    /// From the first visit on, a key toggles the music.
    bool armsMusicKey = false;

    const ButtonLayout& buttonsOn(const PageStep& step) const;
    /// Where `lev` is, in the lists of the page's recipes.
    PageStep find(const StepRegistry& steps, int lev) const;
    int boundOfAdvance(const StepRegistry& steps) const;
};

/// One of the twelve cakes. Its steps are in its list, in the step registry.
struct Recipe {
    std::string_view page{};
    /// Where there are ads, the player opens it by watching one.
    bool needsReward = false;
    /// Its button stops every effect.
    bool stopsEffects = false;
};

const std::vector<RecipePage>& recipePages();
/// Null for a label that is not a recipe page's.
const RecipePage* findRecipePage(std::string_view label);

/// By its number, from 1. Throws `std::out_of_range` for any other.
const Recipe& recipeNumbered(int number);

} // namespace tw

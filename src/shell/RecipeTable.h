#pragma once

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

/// Where the shell's buttons stand on a run of steps. A toggle without a place is not moved.
struct ButtonLayout {
    int firstStep = 0;
    int lastStep = 0;
    Point more{108, 54};
    bool moreShown = true;
    std::optional<Point> sound{};
    std::optional<Point> mute{};
};

/// A page of the root that hosts steps. Recipes 3 and 4 share one.
struct RecipePage {
    std::string_view label{};
    /// A step's class name is this, followed by its number.
    std::string_view classPrefix{};

    /// The name of the advance operation.
    std::string_view advance{};
    Handover handover = Handover::Usual;
    /// The advance does nothing while `lev` is above this.
    int advanceBound = 18;
    /// The steps that come in after an interstitial instead of the curtain.
    std::vector<int> stepsAfterInterstitial{7};
    /// If given, steps are exchanged by a trip to this page, which sends the root straight back.
    std::string_view returnPage{};

    /// The child that is the hint overlay, if the page has one, and the frame on which each install parks it.
    std::string_view overlay{};
    std::optional<int> overlayParkingFrame{};

    /// The first run that holds a step places its buttons; the last serves all other steps.
    std::vector<ButtonLayout> buttons{};
    bool hasNextButton = false;
    /// From the first visit on, a key toggles the music.
    bool armsMusicKey = false;

    std::string className(int step) const { return std::string(classPrefix) + std::to_string(step); }
    const ButtonLayout& buttonsOn(int step) const;
};

/// One of the twelve cakes.
struct Recipe {
    std::string_view page{};
    int firstStep = 1;
    int finale = 1;
    /// Where there are ads, the player opens it by watching one.
    bool needsReward = false;
    /// Its button stops every effect.
    bool stopsEffects = false;

    /// Recipe 1 opens with its highest number, and goes on from 1.
    bool hasStep(int step) const {
        return step == firstStep || (step <= finale && step >= (firstStep > finale ? 1 : firstStep));
    }
};

const std::vector<RecipePage>& recipePages();
/// Null for a label that is not a recipe page's.
const RecipePage* findRecipePage(std::string_view label);

/// By its number, from 1. Throws `std::out_of_range` for any other.
const Recipe& recipeNumbered(int number);

} // namespace tw

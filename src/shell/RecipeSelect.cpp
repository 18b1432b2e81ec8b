#include "shell/RecipeSelect.h"

#include "root/Root.h"
#include "shell/AdGate.h"
#include "shell/LabelClips.h"
#include "shell/RecipeTable.h"
#include "shell/SoundServices.h"

namespace tw {
namespace {

/// So that a second tap on the play button does not choose the cake that appears under it.
constexpr int armingDelayMs = 500;

} // namespace

RecipeSelect::RecipeSelect(Clip& root, RootState& state, const StepRegistry& steps, Stores& stores,
                           Localization& dictionary, SoundServices& sound, AdGate& adGate)
    : Actor(root.stage()), root_(root), state_(state), steps_(steps), locks_(stores), dictionary_(dictionary),
      sound_(sound), adGate_(adGate) {}

void RecipeSelect::enter() {
    root_.stop();
    makeLabelClip(root_.clip("title_mc"), Label::chooseRecipe, dictionary_, root_);
    for (int recipe = 1; recipe <= recipeCount; ++recipe) {
        Clip& button = root_.clip("play_btn" + std::to_string(recipe));
        // Without ads nothing is locked, whatever is stored for a build with ads.
        const bool open = recipeNumbered(recipe).needsReward && !adGate_.adsSupported();
        button.gotoAndStop(static_cast<int>(open ? Lock::Open : locks_.of(recipe)));
        button.after(armingDelayMs, [this, &button, recipe] {
            button.on(events::Down, this, "choose", [this, recipe] { press(recipe); });
        });
    }
    sound_.wireToggles();
}

void RecipeSelect::press(int recipe) {
    // One reward opens one recipe.
    if (adGate_.isWaiting())
        return;

    const int opening = steps_.stepsOf(recipe).opening().number;
    if (!recipeNumbered(recipe).needsReward || locks_.of(recipe) == Lock::Open || !adGate_.adsSupported()) {
        startRecipe(recipe, opening);
        return;
    }
    adGate_.showRewarded([this, recipe, opening] {
        locks_.unlock(recipe);
        startRecipe(recipe, opening);
    });
}

void RecipeSelect::startRecipe(int recipe, int step) {
    const Recipe& chosen = recipeNumbered(recipe);
    if (chosen.stopsEffects)
        sound_.stopCommon();
    sound_.rotateMusic();
    state_.lev = step;
    root_.gotoAndStop(chosen.page);
}

} // namespace tw

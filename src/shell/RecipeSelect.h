#pragma once

#include "shell/RecipeLocks.h"
#include "stage/Clip.h"

namespace tw {

class AdGate;
class Localization;
class SoundServices;
class StepRegistry;
struct RootState;

/// The page of the twelve cakes: a press starts a recipe, after a rewarded ad if it is locked.
class RecipeSelect : public Actor {
public:
    RecipeSelect(Clip& root, RootState& state, const StepRegistry& steps, Stores& stores, Localization& dictionary,
                 SoundServices& sound, AdGate& adGate);

    /// The page's script: runs each time the root comes to it.
    void enter();
    /// Changes the music and opens the recipe's page at that step.
    void startRecipe(int recipe, int step);

private:
    void press(int recipe);

    Clip& root_;
    RootState& state_;
    const StepRegistry& steps_;
    RecipeLocks locks_;
    Localization& dictionary_;
    SoundServices& sound_;
    AdGate& adGate_;
};

} // namespace tw

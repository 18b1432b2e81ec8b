#pragma once

#include "root/StepContext.h"
#include "shell/RecipeTable.h"
#include "stage/Clip.h"

namespace tw {

class AdGate;
class SoundServices;
class StepRegistry;

/// Runs the recipe pages: installs one step at a time and brings in the next, behind the curtain or after an ad.
///
/// Its delays belong to the page's container, so a hand-over that is under way ends when the page is left.
class StepHost : public Actor {
public:
    StepHost(const StepContext& context, const StepRegistry& steps, SoundServices& sound, AdGate& adGate);

    /// The script of a recipe page.
    void enter(const RecipePage& page);
    /// The advance operation of the page on show.
    void advance();

    /// The recipe page on show, or null.
    const RecipePage* page() const;
    /// The current step, or null.
    Clip* bgClip() const;
    /// Of the current step.
    const std::string& stepClassName() const { return stepClassName_; }

    /// Has the scenes that each recipe's first step asks for read beside the frames, while the child chooses one.
    void foreseeOpenings() const;

    /// Hears the name of each advance operation that is called.
    std::function<void(std::string_view)> onAdvance;
    /// Called once a frame after the curtain starts to rise on a new step, which has been drawn by then.
    std::function<void()> onStepShown;

private:
    void furnish(const RecipePage& page);
    /// Installs step `lev`.
    void initFun();
    void placeButtons(const ButtonLayout& layout) const;
    void removeStep();

    /// Has the scene of step `lev` read beside the frames while the step before it plays.
    void foreseeStep(int lev) const;
    void handOver();
    /// The interstitial gate.
    void loadfun();
    /// The gate's end, which brings in the next step without the curtain.
    void playfun1();
    Clip& curtainClip() const;
    /// Hides the curtain once it is off the stage, for a step after which it cannot fall again.
    void retireCurtain();
    /// Shows the curtain where it waits, ready to fall.
    void keepCurtain();
    void swapBehindCurtain();
    void exchangeSteps();
    /// The press of recipe 1's next button.
    void nxtfun();

    StepContext context_;
    Root& root_;
    const StepRegistry& steps_;
    SoundServices& sound_;
    AdGate& adGate_;

    const RecipePage* page_ = nullptr;
    /// The container of the page that was last furnished.
    Ref<Clip> container_;
    Ref<Clip> bgClip_;
    std::string stepClassName_;
};

} // namespace tw

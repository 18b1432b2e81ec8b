/*
 * Runs the decorating part of the finale, from the opening of the category buttons to the swap for
 * the finished cake. `start` opens the buttons in a chain and arms them only after the last one.
 * From then on the frame of `panel` is the record of the chosen category: `click_fun1` sets it and
 * `dragFunc` reads it. When decorating is over, `decorated` disarms and clears the controls, and
 * `showFinishedDish` later puts the copies in place of the eaten cake.
 */
#include "recipes/recipe1/DesignFinale.h"

#include "stage/Transitions.h"
#include "steps/Numbered.h"

namespace tw {
namespace {

constexpr std::string_view categoryPrefix = "design";
constexpr double openingDelay = 1500;
constexpr double openingSeconds = 0.5;
constexpr double panelFadeSeconds = 2;
constexpr double slideSeconds = 1;
constexpr double doneButtonX = 852;
constexpr double eatingShift = -100;
constexpr Point finishedCakeAt{455, 479};
constexpr Point finishedPlateAt{452, 582};

} // namespace

DesignFinale::DesignFinale(const StepContext& context, FinaleRow row) : FinaleStep(context, std::move(row)) {
    child("panel").alpha = 0;
    for (const auto& [category, button] : numberedChildren(*this, categoryPrefix)) {
        // The width has to be saved before it is set to 0, as `tweenf` opens the button to this
        // value.
        designScales_[category] = button->scaleX;
        button->scaleX = 0;
    }
    root().makeLabel(clip("done_btn"), Label::done);
}

void DesignFinale::start() {
    if (root().state().sp)
        after(openingDelay, [this] { tweenf(1); });
}

void DesignFinale::tweenf(int category) {
    // The first number without a button ends the chain, so the numbers must run from 1 without a
    // gap. With four buttons, `tweenf(5)` arms them.
    if (!designScales_.contains(category)) {
        strfun();
        return;
    }
    tween(*numberedChildren(*this, categoryPrefix).at(category), openingSeconds, {.scaleX = designScales_[category]},
          [this, category] { tweenf(category + 1); });
}

void DesignFinale::strfun() {
    armDone(child("done_btn"));
    armNumbered(*this, *this, categoryPrefix, [this](int category) { click_fun1(category); });
}

void DesignFinale::click_fun1(int category) {
    playSound("click");
    Clip& panel = clip("panel");
    // The panel changes frame before its choices are armed, so that they are looked up on the
    // frame of this category.
    panel.gotoAndStop(category);
    fadeIn(panel, panelFadeSeconds, Ease::QuinticOut);
    armNumbered(*this, panel, "c", [this](int choice) { dragFunc(choice); });
}

void DesignFinale::dragFunc(int choice) {
    playSound("click");
    // Choice 2 of category 3 sends `de3` to frame 3 on both cakes.
    const std::string slot = "de" + std::to_string(clip("panel").currentFrame());
    for (const char* cake : {"cake", "cake1"})
        clip(cake).clip(slot).gotoAndStop(choice + 1);
    // The target is a fixed x, so further choices leave the button where it is.
    tween(child("done_btn"), slideSeconds, {.x = doneButtonX});
}

void DesignFinale::decorated() {
    child("done_btn").visible = false;
    disarmNumbered(*this, *this, categoryPrefix);
    disarmNumbered(*this, clip("panel"), "c");
    // This shift is relative to where each part stands, so a second call would move them further.
    for (const char* part : {"cake", "inside", "plate"})
        tween(child(part), slideSeconds, {.x = child(part).x + eatingShift});

    const auto fadeAway = [this](Node& node) {
        tween(node, slideSeconds, {.alpha = 0}, [&node] { node.visible = false; });
    };
    fadeAway(child("panel"));
    for (const auto& [category, button] : numberedChildren(*this, categoryPrefix))
        fadeAway(*button);
}

void DesignFinale::showFinishedDish() {
    child("cake").visible = false;
    child("plate").visible = false;
    // `cake1` has taken each choice along with `cake`, so there is nothing left to copy.
    for (const auto& [part, place] : {std::pair{"cake1", finishedCakeAt}, {"plate1", finishedPlateAt}}) {
        child(part).moveTo(place);
        fadeIn(child(part), slideSeconds, Ease::Out);
    }
}

} // namespace tw

/*
 * Creates the shell's parts, ties them to the root's frames and forwards calls to them.
 * Construction only fills the clip and stops it; `startUp` then makes the parts and sets the frame
 * scripts. From there a page change runs the script of its frame, which enters the start page, the
 * recipe select or a recipe's steps. Forwarding methods read `parts_` unchecked, so they may be
 * used only after `startUp`.
 */
#include "shell/Mainclass.h"

#include "artwork/Artwork.h"
#include "localisation/SharedDictionaries.h"
#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "services/Services.h"
#include "shell/AdGate.h"
#include "shell/LabelClips.h"
#include "shell/LeaveUi.h"
#include "shell/Pages.h"
#include "shell/Preloader.h"
#include "shell/RateBoxExample.h"
#include "shell/RecipeSelect.h"
#include "shell/ServiceHandlers.h"
#include "shell/StartPage.h"
#include "shell/StepHost.h"

namespace tw {

// Members are built in the order of their declaration and destroyed in reverse. Later ones take
// references to earlier ones, such as `adGate` to the ad service and `startPage` to `adGate`, so
// moving a declaration can hand out a reference to something not yet built.
struct Mainclass::Parts {
    Parts(Mainclass& root, const ShellContext& context)
        : services(
              {context.stage, context.artwork, context.platform, context.deviceServices, context.serviceSettings, root},
              context.dictionaries),
          adGate(context.stage, services.adMob(), root.sound_, root.interruptions_),
          rateBox(adGate.adsSupported()
                      ? std::make_unique<RateBoxExample>(context.stage, context.platform, context.deviceServices.rater,
                                                         context.dictionaries.game(), root.interruptions_)
                      : nullptr),
          leaveui(std::make_shared<LeaveUi>(context, services, root.sound_, root.interruptions_)),
          serviceHandlers(context, services, root.sound_, root.interruptions_, *leaveui),
          preloader(root, services, root.LOC_, root.sound_, root.interruptions_, *leaveui),
          startPage(root, services, root.LOC_, root.sound_, adGate, rateBox.get()),
          recipeSelect(root, root.state_, context.steps, context.platform.stores, root.LOC_, root.sound_, adGate),
          stepHost({context.stage, root, context.artwork, context.platform.accelerometer, context.platform.microphone},
                   context.steps, root.sound_, adGate) {}

    // First, so that the ad wrapper hears of consent and of the focus before the shell does.
    Services services;
    AdGate adGate;
    // Null without ad support, and the start page is then given a null pointer.
    std::unique_ptr<RateBoxExample> rateBox;
    // Held by a `shared_ptr` because the dialog adds itself to the stage through
    // `shared_from_this()`.
    std::shared_ptr<LeaveUi> leaveui;
    ServiceHandlers serviceHandlers;
    Preloader preloader;
    StartPage startPage;
    RecipeSelect recipeSelect;
    StepHost stepHost;
};

Mainclass::Mainclass(const ShellContext& context)
    : Clip(context.stage), context_(context), LOC_(context.stage, context.artwork, context.platform),
      sound_(*this, context.platform) {
    name = "root";
    context_.artwork.fill(*this, "shell/root");
    stop();
}

Mainclass::~Mainclass() = default;

// The parts come first, since the frame scripts use them as soon as they run.
void Mainclass::startUp() {
    parts_ = std::make_unique<Parts>(*this, context_);
    bindPages();
}

void Mainclass::bindPages() {
    setScript(frameOf(pages::start), [this] {
        parts_->startPage.enter();
        // What the recipe select foresaw cannot be asked for from here; it is foreseen again when the select shows.
        context_.artwork.foresee({});
    });
    setScript(frameOf(pages::recipeSelect), [this] {
        parts_->recipeSelect.enter();
        parts_->stepHost.foreseeOpenings();
    });
    // The scripts keep a reference to each page, so the list has to outlive the root.
    for (const RecipePage& page : recipePages()) {
        setScript(frameOf(page.label), [this, &page] { parts_->stepHost.enter(page); });
        // A return page has no content of its own to enter: landing on it sends the root on to the
        // recipe's main page.
        if (!page.returnPage.empty())
            setScript(frameOf(page.returnPage), [this, &page] { gotoAndStop(page.label); });
    }
}

void Mainclass::openRecipe(int recipe, int step) {
    // By way of the select, which clears away any recipe page on show.
    gotoAndStop(pages::recipeSelect);
    parts_->recipeSelect.startRecipe(recipe, step);
}

StepHost& Mainclass::stepHost() const {
    return parts_->stepHost;
}

Services& Mainclass::services() const {
    return parts_->services;
}

// A step that is finished calls this through `Root`, and the step host decides what follows.
void Mainclass::advance() {
    stepHost().advance();
}

void Mainclass::gotoStartPage() {
    gotoAndStop(pages::start);
}

void Mainclass::btnLinkHandler() {
    parts_->serviceHandlers.btnLinkHandler();
}

// Labels take their text from the root's own dictionary, and it is the root whose input they may
// switch on.
void Mainclass::makeLabel(Clip& labelClip, Label label) {
    makeLabelClip(labelClip, label, LOC_, *this);
}

Clip* Mainclass::bgClip() {
    return stepHost().bgClip();
}

Clip& Mainclass::hintOverlay() {
    // There is no overlay to return in two cases: no recipe page is on, or the page names none.
    // Both throw, because a reference cannot stand for nothing, whereas `bgClip` returns a
    // pointer.
    const RecipePage* page = stepHost().page();
    if (!page || page->overlay.empty())
        throw MissingPart("the page '" + std::string(currentLabel()) + "' has no hint overlay");
    return clip(page->overlay);
}

// The services know the root only as `ServiceRoot`; this and the next method carry their requests
// to the preloader, which handles the bar.
void Mainclass::hideLoadingBar() {
    parts_->preloader.hideBar();
}

void Mainclass::showLoadingBar() {
    parts_->preloader.showBar();
}

} // namespace tw

#include "shell/StepHost.h"

#include "artwork/Artwork.h"
#include "root/Root.h"
#include "root/StepRegistry.h"
#include "shell/AdGate.h"
#include "shell/SoundServices.h"
#include "stage/Stage.h"

#include <stdexcept>

namespace tw {
namespace {

constexpr Tween curtainDown{.x = 614, .y = 1192};
constexpr Tween curtainUp{.x = 614, .y = -47};
constexpr double curtainFallSeconds = 0.5;
constexpr double curtainRiseSeconds = 1;
constexpr int curtainClosedMs = 500;
constexpr int raiseDelayMs = 50;

constexpr Tween nextButtonAway{.x = 1450};
constexpr double nextButtonSlideSeconds = 1;
constexpr int nextButtonAdvanceMs = 100;

/// The scene of the page's hint overlay, which the page's first step fills.
std::string overlayScene(const RecipePage& page) {
    return "overlays/" + std::string(page.label);
}

} // namespace

StepHost::StepHost(const StepContext& context, const StepRegistry& steps, SoundServices& sound, AdGate& adGate)
    : Actor(context.stage), context_(context), root_(context.root), steps_(steps), sound_(sound), adGate_(adGate) {}

const RecipePage* StepHost::page() const {
    return container_ && container_->parent() ? page_ : nullptr;
}

Clip* StepHost::bgClip() const {
    return page() ? bgClip_.get() : nullptr;
}

void StepHost::enter(const RecipePage& page) {
    root_.clip().stop();
    keepCurtain();
    // The furniture lasts through a trip to the return page, and through nothing else.
    if (container_.get() != &root_.cont_mc())
        furnish(page);
    initFun();
}

void StepHost::furnish(const RecipePage& page) {
    page_ = &page;
    container_ = root_.cont_mc();
    bgClip_ = {};

    Clip& more = root_.more_btn();
    root_.makeLabel(more, Label::moreGames);
    more.on(events::Click, this, "btnLinkHandler", [this](Event& event) {
        event.stopImmediatePropagation();
        root_.btnLinkHandler();
    });
    root_.makeLabel(root_.clip().clip("screen_mc.loading_mc"), Label::loading);
    if (page.hasNextButton)
        root_.makeLabel(root_.nxt_btn(), Label::next);
    if (page.armsMusicKey)
        sound_.armMusicKey();
    if (!page.overlay.empty())
        stage().guarded([&] { context_.artwork.fill(root_.hintOverlay(), overlayScene(page)); });
}

void StepHost::initFun() {
    RootState& state = root_.state();
    const PageStep here = page_->find(steps_, state.lev);
    placeButtons(page_->buttonsOn(here));
    sound_.wireToggles();
    if (page_->hasNextButton)
        root_.nxt_btn().on(events::Down, this, &StepHost::nxtfun);
    if (!page_->overlay.empty()) {
        Clip& overlay = root_.hintOverlay();
        overlay.gotoAndStop(page_->overlayParkingFrame.value_or(overlay.currentFrame()));
        overlay.visible = false;
    }

    state.sp = true;
    stepClassName_ = here.step ? here.step->className : "";
    // A step that cannot be made must not keep the curtain down.
    stage().guarded([this, &state, &here] {
        if (stepClassName_.empty())
            throw std::out_of_range("the page '" + std::string(page_->label) + "' has no step " +
                                    std::to_string(state.lev));
        const std::shared_ptr<Clip> step = steps_.create(stepClassName_, context_);
        bgClip_ = *step;
        container_->addChild(step);
        if (here.recipe && here.step == &here.recipe->finale())
            retireCurtain();
    });
    foreseeStep(state.lev + 1);
}

Clip& StepHost::curtainClip() const {
    return root_.clip().clip("screen_mc");
}

void StepHost::retireCurtain() {
    // A finale never advances, so nothing lowers the curtain again on this page: once it has risen off the stage it
    // is hidden, and its pictures need not wait for a fall that does not come.
    Clip& up = curtainClip();
    up.on(events::EnterFrame, this, "retire", [this, &up] {
        if (up.stageBounds().overlaps(stageRect))
            return;
        up.visible = false;
        up.off(events::EnterFrame, this, "retire");
    });
}

void StepHost::keepCurtain() {
    Clip& up = curtainClip();
    up.off(events::EnterFrame, this, "retire");
    up.visible = true;
}

void StepHost::placeButtons(const ButtonLayout& layout) const {
    Clip& more = root_.more_btn();
    more.visible = layout.moreShown;
    if (layout.moreShown)
        more.moveTo(layout.more);
    if (layout.sound)
        root_.sound_mc().moveTo(*layout.sound);
    if (layout.mute)
        root_.mute_mc().moveTo(*layout.mute);
}

void StepHost::removeStep() {
    if (bgClip_)
        bgClip_->removeFromParent();
    bgClip_ = {};
}

void StepHost::advance() {
    if (!page())
        return;
    if (onAdvance)
        onAdvance(page_->advance);

    RootState& state = root_.state();
    if (page_->handover == Handover::AsCurtainRises) {
        ++state.lev;
        handOver();
        return;
    }

    state.sp = false;
    if (state.lev > page_->boundOfAdvance(steps_))
        return;
    if (page_->handover == Handover::RaiseAtExchange) {
        handOver();
        return;
    }
    container_->after(raiseDelayMs, [this, &state] {
        ++state.lev;
        handOver();
    });
}

void StepHost::foreseeStep(int lev) const {
    if (lev > page_->boundOfAdvance(steps_))
        return;
    if (const ListedStep* step = page_->find(steps_, lev).step)
        context_.artwork.foresee({step->scene});
}

void StepHost::foreseeOpenings() const {
    // In the order in which a page's first step asks for them: its furniture, then the step.
    std::vector<std::string> scenes;
    for (int recipe = 1; recipe <= recipeCount; ++recipe) {
        const RecipeSteps* steps = steps_.recipe(recipe);
        const RecipePage* page = findRecipePage(recipeNumbered(recipe).page);
        if (!steps || !page)
            continue;
        if (!page->overlay.empty())
            scenes.push_back(overlayScene(*page));
        scenes.push_back(steps->opening().scene);
    }
    context_.artwork.foresee(scenes);
}

void StepHost::handOver() {
    const int nextStep = root_.state().lev + (page_->handover == Handover::RaiseAtExchange ? 1 : 0);
    if (page_->find(steps_, nextStep).afterInterstitial())
        loadfun();
    else
        swapBehindCurtain();
}

void StepHost::loadfun() {
    adGate_.showInterstitialInRecipe([this, container = container_] {
        if (container)
            playfun1();
    });
}

void StepHost::playfun1() {
    removeStep();
    if (page_->handover == Handover::RaiseAtExchange)
        ++root_.state().lev;
    initFun();
}

void StepHost::swapBehindCurtain() {
    // The curtain belongs to the page, as the container does, and not to the steps that it exchanges: it moves
    // itself, and the exchange ends with the container.
    keepCurtain();
    Clip& curtain = curtainClip();
    const bool exchangeLate = page_->handover == Handover::AsCurtainRises;
    curtain.tween(curtain, curtainFallSeconds, curtainDown, [this, &curtain, exchangeLate, container = container_] {
        if (!container)
            return;
        container_->after(curtainClosedMs, [this, &curtain, exchangeLate] {
            if (exchangeLate && root_.state().lev <= page_->boundOfAdvance(steps_))
                exchangeSteps();
            curtain.tween(curtain, curtainRiseSeconds, curtainUp);
            if (onStepShown)
                after(0, onStepShown);
        });
        if (!exchangeLate)
            exchangeSteps();
    });
}

void StepHost::exchangeSteps() {
    removeStep();
    if (page_->handover == Handover::RaiseAtExchange) {
        ++root_.state().lev;
        container_->after(0, [this] { initFun(); });
    } else if (!page_->returnPage.empty()) {
        root_.clip().gotoAndStop(page_->returnPage);
    } else {
        initFun();
    }
}

void StepHost::nxtfun() {
    // A second press would skip a step. The next install arms the button again, by when it has left the stage.
    Clip& button = root_.nxt_btn();
    button.off(events::Down, this);
    tween(button, nextButtonSlideSeconds, nextButtonAway);
    container_->after(nextButtonAdvanceMs, [this] { advance(); });
}

} // namespace tw

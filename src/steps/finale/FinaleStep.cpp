#include "steps/finale/FinaleStep.h"

#include "artwork/Artwork.h"
#include "stage/Transitions.h"
#include "steps/cues/HintAnimation.h"

namespace tw {
namespace {

/// The pause after the last bite, and after a press on eat again or finish.
constexpr double pauseMilliseconds = 500;
constexpr double slideSeconds = 1;
constexpr double dropSeconds = 0.7;
constexpr double aboveStageY = -200;
constexpr double finishButtonX = 1120;
constexpr double finishButtonAwayX = 1500;
/// From the done press to when the dish's inside is decoded ahead of the first bite. The frames just after the press
/// hold the most; decoding it beside them raised the peak at 2560x1536 by 5 to 7 MiB.
constexpr double insideAheadMilliseconds = 300;

} // namespace

FinaleStep::FinaleStep(const StepContext& context, FinaleRow row)
    : Step(context, row.scene), row_(std::move(row)), bites_(*this, row_.eating.bites),
      eatAgainHome_(child("eat_mcc").position()), counterHome_(child("eat_loader").position()) {
    child("eat_mcc").visible = false;
    child("eat_loader").visible = false;
    if (!row_.eating.hint.empty()) {
        Node& hint = child(row_.eating.hint);
        hintHome_ = hint.position();
        if (const Node* replay = replayOf(hint))
            replayHome_ = replay->position();
        hint.visible = false;
    }

    root().makeLabel(clip("eat_mc"), Label::tap);
    root().makeLabel(clip("again_btn"), Label::replay);
    if (row_.end.ownMoreButton)
        root().makeLabel(clip("more_btn"), Label::moreGames);
}

void FinaleStep::armDone(Node& button) {
    armPress(button, [this] { donefun(); });
}

void FinaleStep::donefun() {
    decorating_ = false;
    // Parsed beside the frames, so that the first bite's crumbs take no parsing.
    context().artwork.foresee({row_.eating.bites.crumbs});
    after(insideAheadMilliseconds, [this] { foreseeInside(!insideShown_); });
    playSound(row_.doneSound);
    if (row_.doneSound == "fireworks")
        celebrate();
    decorated();
    if (!row_.eating.vanishes.empty())
        vanishing_ = child(row_.eating.vanishes);
    if (row_.end.againArmedEarly)
        armAgain();
    if (row_.eatDelay > 0)
        after(row_.eatDelay, [this] { eatFun(); });
    else
        eatFun();
}

void FinaleStep::eatFun() {
    root().more_btn().moveTo(moreButtonHome);
    dropIn(child("eat_loader"), counterHome_);
    tween(child("eat_mc"), slideSeconds, {.y = row_.eating.promptY});
    if (!row_.eating.hint.empty()) {
        Node& hint = child(row_.eating.hint);
        hint.moveTo(hintHome_);
        if (Node* replay = replayOf(hint))
            replay->moveTo(replayHome_);
        hint.visible = true;
        HintAnimation::replay(clip(row_.eating.hintAnimation), root());
    }
    bites_.begin([this] { bitten(); }, [this] { eaten(); });
}

void FinaleStep::foreseeInside(bool soon) {
    if (Node* inside = child(row_.eating.bites.holder).parent()->find("inside"))
        inside->showsSoon = soon;
}

void FinaleStep::insideLaidBare() {
    // A bite showed the inside; once it is hidden again, nothing is kept ready for it.
    insideShown_ = true;
    foreseeInside(false);
}

void FinaleStep::bitten() {
    insideLaidBare();
    // The hint points at what is left of the dish. Its replay button stays where it was, beside the dish, lest it
    // catch a bite.
    const std::optional<Point> spot = row_.eating.hint.empty() ? std::nullopt : bites_.uneaten();
    if (!spot)
        return;
    Node& hint = child(row_.eating.hint);
    Node* const replay = replayOf(hint);
    const Point replayAt = replay ? replay->parent()->toStage(replay->position()) : Point{};
    hint.moveTo(hint.parent()->fromStage(*spot));
    if (replay)
        replay->moveTo(replay->parent()->fromStage(replayAt));
}

Node* FinaleStep::replayOf(const Node& hint) {
    const auto* clip = dynamic_cast<const Clip*>(&hint);
    const HintMember* const member = clip ? HintAnimation::memberOf(*clip) : nullptr;
    return member ? clip->find(member->group().replayChild) : nullptr;
}

void FinaleStep::eaten() {
    insideLaidBare();
    child("eat_loader").visible = false;
    tween(child("eat_mc"), slideSeconds, {.y = row_.eating.promptAwayY});
    if (!row_.eating.hint.empty())
        child(row_.eating.hint).visible = false;
    if (vanishing_) {
        // A quick eater may be done before the dish has quite come back.
        stage().cancelTweensOf(*vanishing_);
        vanishing_->alpha = 0;
        bites_.makeWhole();
    }
    after(pauseMilliseconds, [this] { eatAgainFun(); });
}

void FinaleStep::eatAgainFun() {
    bites_.clearCrumbs();
    dropIn(child("eat_mcc"), eatAgainHome_);
    tween(child("finish_btn"), slideSeconds, {.x = finishButtonX});
    armPress(child("eat_mcc"), [this] { eat_mcFun(); });
    armPress(child("finish_btn"), [this] { finish_btnFun(); });
}

void FinaleStep::withdrawOffer() {
    disarmPress(child("eat_mcc"));
    disarmPress(child("finish_btn"));
    tween(child("eat_mcc"), dropSeconds, {.y = aboveStageY});
    tween(child("finish_btn"), slideSeconds, {.x = finishButtonAwayX});
}

void FinaleStep::eat_mcFun() {
    withdrawOffer();
    clip("eat_loader").gotoAndStop(1);
    bites_.makeWhole();
    bringBackDish(row_.eating.refillSeconds);
    after(pauseMilliseconds, [this] { eatFun(); });
}

void FinaleStep::finish_btnFun() {
    withdrawOffer();
    tween(child("eat_loader"), dropSeconds, {.y = aboveStageY});
    after(pauseMilliseconds, [this] { callButtonFun(); });
}

void FinaleStep::callButtonFun() {
    const EndRow& end = row_.end;
    bites_.makeWhole();
    showFinishedDish();
    celebrate();

    Clip& moreButton = end.ownMoreButton ? clip("more_btn") : root().more_btn();
    if (end.ownMoreButton) {
        root().more_btn().visible = false;
        moreButton.on(events::Click, this, "moreGames", [this](Event& event) {
            event.stopImmediatePropagation();
            root().btnLinkHandler();
        });
    }
    // The root's button belongs to the page and outlives the finale: it moves itself, so that it arrives even when
    // the finale is left before it has.
    moreButton.tween(moreButton, end.buttonSeconds, towards(end.moreTo));
    tween(child("again_btn"), end.buttonSeconds, end.againTo);
    tween(child("vantrelMc"), end.bannerSeconds, {.x = end.bannerX});
    armAgain();
}

void FinaleStep::showFinishedDish() {
    bringBackDish(row_.eating.returnSeconds);
}

void FinaleStep::armAgain() {
    armPress(child("again_btn"), [this] { againFun1(); });
}

void FinaleStep::againFun1() {
    if (row_.end.ownMoreButton) {
        root().more_btn().moveTo(moreButtonHome);
        root().more_btn().visible = true;
    }
    playSound(row_.end.againSound);
    root().state().lev = row_.end.firstStep;
    root().gotoStartPage();
}

void FinaleStep::dropIn(Node& node, Point home) {
    node.visible = true;
    node.moveTo({home.x, aboveStageY});
    tween(node, dropSeconds, {.y = home.y});
}

void FinaleStep::bringBackDish(double seconds) {
    if (vanishing_ && seconds > 0)
        tween(*vanishing_, seconds, {.alpha = 1});
    else if (vanishing_)
        vanishing_->alpha = 1;
}

void FinaleStep::celebrate() {
    if (Clip* fireworks = findClip("fireworks"))
        fireworks->gotoAndPlay(2);
}

} // namespace tw

/*
 * Lets the player take a knife and cut butter with presses of a minimum length. Control passes
 * from table2Fun to dragKnifeFun on the press that takes the knife, then after a short delay to
 * table11Fun, which arms the cutting. From there cutFun judges each release until the butter is
 * far enough along for nextfun1 to end the step.
 */
#include "recipes/mirelo/ButterStep.h"

#include "steps/Stroke.h"

namespace tw::mirelo {
namespace {

constexpr double offerDelay = 10;
constexpr double armingDelay = 100;
constexpr double closingPause = 500;
constexpr double advanceDelay = 800;
constexpr int heldKnifeFrame = 2;
/// Display frames that a press must last to cut.
constexpr int shortestCut = 4;
/// A release that finds the butter on this frame or a later one is the last.
constexpr int lastCutFrom = 40;
constexpr Point tryAgainSpot{561, 328};
constexpr std::string_view cutting = "cutting";

} // namespace

ButterStep::ButterStep(const StepContext& context, const std::string& scene)
    : Step(context, scene), knife_(clip("knife_mc")), cuts_(clip("cheese_mc.ch")) {
    cuts_.child("arrow_mc").visible = false;
    after(offerDelay, [this] { table2Fun(); });
}

void ButterStep::table2Fun() {
    pointAt(knife_.position());
    armPress(knife_, [this] { dragKnifeFun(); });
}

void ButterStep::dragKnifeFun() {
    cuts_.child("arrow_mc").visible = true;
    hideHand();
    knife_.toFront();
    knife_.gotoAndStop(heldKnifeFrame);
    // The knife now moves with the pointer, so it must not take the presses meant for cutting.
    knife_.takesInput = false;
    stage().top().on(events::Move, this, "movefun", [this] { knife_.moveTo(pointer()); });
    after(armingDelay, [this] { table11Fun(); });
}

void ButterStep::table11Fun() {
    buttonMode = true;
    on(events::Down, this, cutting, [this] { cutVar_ = true; });
    on(events::Up, this, cutting, [this] { cutFun(); });
    on(events::EnterFrame, this, cutting, [this] { cutCnt_ += cutVar_ ? 1 : 0; });
}

void ButterStep::cutFun() {
    // A release whose press came before the arming, such as the one that took the knife, is not
    // judged.
    if (!cutVar_)
        return;
    // A press that has counted 3 frames shows the try-again sign; one with 4 cuts.
    if (cutCnt_ < shortestCut) {
        showTryAgain(*this, tryAgainSpot);
    } else {
        playSound("cut1");
        cuts_.play();
    }
    cutVar_ = false;
    cutCnt_ = 0;
    if (cuts_.currentFrame() >= lastCutFrom)
        nextfun1();
}

void ButterStep::nextfun1() {
    off(events::Down, this, cutting);
    off(events::Up, this, cutting);
    off(events::EnterFrame, this, cutting);
    knife_.visible = false;
    cuts_.child("arrow_mc").visible = false;
    after(closingPause, [this] { finish(advanceDelay); });
}

} // namespace tw::mirelo

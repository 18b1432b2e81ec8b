/*
 * Turns microphone levels into the position of a meter bar, and the time the bar spends in a
 * middle band into progress. Each batch of samples moves the bar and may add to the count, and
 * every tenth count raises the readout and makes the steam thinner. Reaching fifty or pressing
 * skip leads to the same `end`, which shuts everything down before the step finishes.
 */
#include "recipes/recipe1/CoolingStep.h"

#include "artwork/Artwork.h"
#include "recipes/recipe1/Tables.h"
#include "stage/TextField.h"

namespace tw::recipe1 {
namespace {

constexpr double setUpDelay = 10;
constexpr double skipDelay = 100;
constexpr double loudLevel = 41;

// The meter's bar, along x.
constexpr double barLeft = -292;
// The limits are tested before the bar moves, so it can overshoot by less than one move: a bar at
// -24 still goes to -21.
constexpr double barRight = -23;
constexpr double bandLeft = -192;
constexpr double bandRight = -128;
constexpr double barRise = 3;
// One loud batch outweighs three quiet ones.
constexpr double barSink = 1;

constexpr int batchesPerRaise = 10;
constexpr int batchesToCool = 50;
constexpr int heatPerRaise = 4;
constexpr double thinningPerRaise = 0.1;

// A puff of steam: where it starts, and how it changes with each display frame.
constexpr double puffMilliseconds = 100;
constexpr Point puffSource{640, 480};
constexpr double puffSpread = 100;
constexpr double puffScale = 0.5;
constexpr double puffRise = 3;
// A puff that starts at alpha 1 lasts about 70 frames when `ap_` is 0.3, and rises 210 in that
// time.
constexpr double puffFade = 0.01;
constexpr double puffGrowth = 0.0025;

} // namespace

CoolingStep::CoolingStep(const StepContext& context, const std::string& scene) : Step(context, scene) {
    after(setUpDelay, [this] { registerListeners(); });
}

void CoolingStep::registerListeners() {
    root().makeLabel(clip("skip_btn"), Label::skip);
    // Without `sp` the button gets its label, but no listener or timer is started.
    if (!root().state().sp)
        return;
    armPress(child("skip_btn"), [this] { end(skipDelay); });
    showHeat();
    showHint(blowHint);
    mic_ = context().microphone.listen([this](double level) { onMicData(level); });
    cid_ = every(puffMilliseconds, [this] { make_smoke(); });
}

void CoolingStep::onMicData(double level) {
    Node& bar = child("loader_mc.mc");
    if (level >= loudLevel && bar.x < barRight)
        bar.x += barRise;
    else if (bar.x > barLeft)
        bar.x -= barSink;

    // Both ends are excluded, and the bar has already moved. Blowing on past -128 stops the count
    // until the bar sinks back.
    if (bar.x > bandLeft && bar.x < bandRight) {
        ++movecnt_;
        che_ = false;
        // Whoever has got this far needs no pointing at the way out.
        hideHand();
    }
    // The count stands still while the bar is outside the band, so at 20 this would hold for batch
    // after batch. `che_` lets only the first one through, until the next count clears it. Zero is
    // a multiple too, so a first batch outside the band takes the readout from -27 to -23.
    if (movecnt_ % batchesPerRaise == 0 && !che_) {
        che_ = true;
        ap_ += thinningPerRaise;
        fh_ += heatPerRaise;
        showHeat();
    }
    if (movecnt_ == batchesToCool)
        end(advanceDelay);
}

void CoolingStep::showHeat() {
    textField("heat.heat_txt").text = std::to_string(fh_);
    // Whole-number division: counts 20 to 29 show frame 3.
    clip("heat").gotoAndStop(1 + movecnt_ / batchesPerRaise);
}

void CoolingStep::make_smoke() {
    Clip& puff = addChild(context().artwork.create(scene() + "/smoke_shell"));
    puff.name = "smoke_shell";
    puff.takesInput = false;
    puff.moveTo(puffSource + Point{stage().random().between(-puffSpread, puffSpread), 0});
    puff.setScale(puffScale);
    puff.on(events::EnterFrame, this, "dissipate", [this, &puff] { dissipate(puff); });
}

void CoolingStep::dissipate(Clip& puff) const {
    puff.y -= puffRise;
    puff.alpha -= puffFade;
    puff.setScale(puff.scaleX + puffGrowth);
    // `ap_` is read on each frame, so a raise also shortens the life of puffs already in the air.
    if (puff.alpha <= ap_)
        puff.removeFromParent();
}

// The microphone and the steam interval stop first, so nothing more is counted or added during the
// delay.
void CoolingStep::end(double delayMilliseconds) {
    cancel(cid_);
    mic_.cancel();
    disarmPress(child("skip_btn"));
    hideHand();
    hideHint();
    finish(delayMilliseconds);
}

} // namespace tw::recipe1

/*
 * Lets the player slice the cake with a fixed number of downward strokes. The knife is picked up
 * once, and after that each cut runs from `drawingfun`, which places arrow and knife, through
 * press and moves to `cut`. Listeners on the top of the stage carry the stroke, and `rstep_`
 * counts its moves. A release too early resets the stroke, while a full one steps the cake on and
 * leads to the next cut or the end.
 */
#include "recipes/recipe1/SlicingStep.h"

#include "artwork/Artwork.h"
#include "recipes/recipe1/Tables.h"
#include "steps/Stroke.h"

namespace tw::recipe1 {
namespace {

constexpr int heldKnifeFrame = 2;
constexpr int cuts = 6;
constexpr int movesPerCut = 15;
// The fifteenth move makes the cut, when the knife has fallen 15 times 19, or 285.
constexpr double fallPerMove = 19;
constexpr double knifeAboveArrow = 70;
constexpr double arrowParkedY = -500;
constexpr double armingDelay = 200;
constexpr double pauseAfterCut = 500;
constexpr double tryAgainY = 335;
constexpr double tryAgainRise = 210;
/// What a trail light loses with each display frame. Its scale runs through 0, so it twinkles twice.
constexpr double lightFade = 0.05;
// From scale 1 and alpha 1, a light reaches scale 0 after about 10 frames and is removed after
// about 20, near scale -1.
constexpr double lightShrink = 0.1;

} // namespace

SlicingStep::SlicingStep(const StepContext& context, const std::string& scene)
    : Step(context, scene), knife_(clip("knife")), arrow_(clip("arrow_mc")), pulse_(context.stage) {
    after(openingDelay, [this] { startFun(); });
}

void SlicingStep::startFun() {
    if (!root().state().sp)
        return;
    pulse_.start(knife_, greenGlow);
    armPress(knife_, [this] { objdragfun(); });
}

void SlicingStep::objdragfun() {
    playSound("click");
    pulse_.stop();
    knife_.gotoAndStop(heldKnifeFrame);
    // From here on the stage handles the strokes, and the knife itself must not take the pointer.
    knife_.takesInput = false;
    child("shadow1").visible = false;
    hideHand();
    drawingfun();
}

void SlicingStep::drawingfun() {
    arrow_.buttonMode = true;
    // `raiseKnife` measures from the arrow, so the arrow has to be moved first. Bringing the knife
    // to the front second keeps it above the arrow.
    arrow_.moveTo(child("hit" + std::to_string(nxt_)).position());
    arrow_.toFront();
    knife_.visible = true;
    knife_.toFront();
    raiseKnife();
    // A press within the first 200 ms starts no stroke.
    after(armingDelay, [this] { stage().top().on(events::Down, this, &SlicingStep::downfun); });
}

void SlicingStep::raiseKnife() {
    knife_.moveTo(arrow_.position() - Point{0, knifeAboveArrow});
}

void SlicingStep::downfun() {
    stage().top().on(events::Move, this, &SlicingStep::startTrailer);
    stage().top().on(events::Up, this, &SlicingStep::upfun2);
}

void SlicingStep::startTrailer() {
    // Each move event counts the same, whatever its length or direction.
    knife_.y += fallPerMove;
    if (++rstep_ < movesPerCut)
        addTrailLight();
    else
        cut();
}

void SlicingStep::upfun2() {
    // The press listener stays, so the player can try the same cut again at once.
    endStroke();
    showTryAgain(*this, {child("try_mc").x, tryAgainY}, tryAgainRise);
    raiseKnife();
}

void SlicingStep::endStroke() {
    rstep_ = 0;
    stage().top().off(events::Move, this);
    stage().top().off(events::Up, this);
}

void SlicingStep::cut() {
    playSound("cut");
    endStroke();
    // Without this, a press during the pause would start a stroke with the hidden knife.
    // `drawingfun` listens again for the next cut.
    stage().top().off(events::Down, this);
    arrow_.y = arrowParkedY;
    knife_.visible = false;
    clip("cake").nextFrame();
    after(pauseAfterCut, [this] {
        // Once `nxt_` passes 6 the step finishes, so no seventh `hit` is looked up.
        if (++nxt_ > cuts) {
            finish(advanceDelay);
            return;
        }
        arrow_.gotoAndPlay(1);
        drawingfun();
    });
}

void SlicingStep::addTrailLight() {
    Clip& light = addChild(context().artwork.create(scene() + "/LightBall"));
    light.name = "LightBall";
    light.takesInput = false;
    Random& dice = stage().random();
    // The light lands to the right of the pointer and above it, by a random share of its own size.
    light.moveTo(pointer() + Point{dice.next() * light.width(), -dice.next() * light.height()});
    light.on(events::EnterFrame, this, "animate", [&light] {
        light.alpha -= lightFade;
        light.setScale(light.scaleX - lightShrink);
        if (light.alpha <= 0)
            light.removeFromParent();
    });
}

} // namespace tw::recipe1

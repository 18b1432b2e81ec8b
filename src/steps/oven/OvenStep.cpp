/*
 * Runs an oven step as a conversation between the oven clip and two drags. Timers bring in oven
 * and tray; from then on the clip's hooks say when to offer a tray, start the countdown or finish,
 * and each good drop moves the clip on to its next stop. The blocker is up while the countdown
 * runs, and also during the entrance if the row asks for it.
 */
#include "steps/oven/OvenStep.h"

#include "stage/Transitions.h"

namespace tw {
namespace {

constexpr double ovenDelay = 510;
constexpr double trayDelay = 2000;
constexpr double returnSeconds = 1;
constexpr int bakeTicks = 20;
constexpr double tickMilliseconds = 300;

} // namespace

// The base reads `row.scene` first, which is sound because bases are initialised before the
// members, and so before `row` is moved from.
OvenStep::OvenStep(const StepContext& context, OvenRow row)
    : Step(context, row.scene), row_(std::move(row)), countdown_(context.stage) {
    attach("ovan", row_.cues);
    on(cue::startfun, [this] { startfun(); });
    on(cue::handfun1, [this] { pointAt(row_.hands.button); });
    on(cue::timerfun, [this] { timerfun(); });
    on(cue::handfun2, [this] { pointAtOven(row_.hands.bakedDoor); });
    on(cue::startfun1, [this] { startfun1(); });
    on(cue::finalfun, [this] {
        showFace(Face::Proud);
        finish(row_.advanceDelay);
    });
    // Both trays start out of sight: the first appears with its zoom-in, the other when the baked
    // tray is set down.
    tray().visible = false;
    child("item3").visible = false;
}

void OvenStep::start() {
    oven().visible = false;
    // Hidden, then beyond the left edge, until it flies in: meanwhile its pictures are decoded behind the frames.
    oven().showsSoon = true;
    showFace(Face::Waiting);
    after(ovenDelay, [this] { twenf(); });
}

void OvenStep::twenf() {
    block(row_.blocksEntrance);
    flyIn(oven(), row_.entranceSeconds, Ease::ElasticInOut);
    // Counted from the start of the fly-in, not its end. With an entrance of 1 second the oven
    // rests for about another second before the tray comes.
    after(trayDelay, [this] { presentTray(); });
}

void OvenStep::presentTray() {
    oven().showsSoon = false;
    block(false);
    // Without a blocker the door may have been tapped already; the hand then belongs at the tray.
    if (oven().currentFrame() == 1)
        pointAtOven(row_.hands.firstDoor);
    zoomIn(tray(), row_.entranceSeconds, Ease::ElasticInOut);
    showFace(Face::Eager);
}

void OvenStep::startfun() {
    pointAt(tray().position() + row_.hands.tray, &tray());
    armPress(tray(), [this] { pickUpTray(); });
}

void OvenStep::pickUpTray() {
    str = 1;
    playSound(row_.pickSound);
    pointAtOven(row_.hands.cavity);
    tray().glow.reset();
    tray().child("sh").visible = false;
    // Read before the drag moves the tray, as this is where a miss sends it back.
    const Point home = tray().position();
    carryTo(
        tray(), oven().child("bowlhit"), [this] { trayLanded(); }, [this, home] { returnTray(home); });
}

void OvenStep::trayLanded() {
    // The clip stands on its `open` stop, so it must be started one frame further on. With the
    // side door it goes from 3 to 4 and plays until the stop on 7.
    oven().gotoAndPlay(oven().currentFrame() + 1);
    pointAtOven(row_.hands.openDoor);
    showFace(Face::Neutral);
}

void OvenStep::returnTray(Point home) {
    // The shadow and the new offer wait for the end of the flight, so the tray cannot be picked up
    // halfway. `startfun` arms it again, and the player may miss any number of times.
    tween(tray(), returnSeconds, towards(home), [this] {
        tray().toFront();
        tray().child("sh").visible = true;
        startfun();
    });
}

void OvenStep::timerfun() {
    block(true);
    showFace(Face::Baking);
    // 20 ticks of 300 ms make a bake of 6 seconds.
    countdown_.start(textField("time_txt"), bakeTicks, tickMilliseconds, [this](int ticksLeft) {
        if (ticksLeft == 0)
            countdownEnded();
    });
}

void OvenStep::countdownEnded() {
    root().stopCommon();
    // Lifts the block that `timerfun` set, so that the stop button can be pressed.
    block(false);
    if (row_.frameWhenBaked != 0)
        oven().gotoAndStop(row_.frameWhenBaked);
    pointAt(row_.hands.button);
    showFace(Face::Neutral);
}

void OvenStep::startfun1() {
    block(false);
    pointAtOven(row_.hands.bakedTray);
    Node& bakedTray = oven().child("item2");
    armPress(bakedTray, [this, &bakedTray] { pickUpBakedTray(bakedTray); });
}

void OvenStep::pickUpBakedTray(Node& bakedTray) {
    str = 2;
    playSound(row_.pickSound);
    // The growth is added, not multiplied: with the default 0.3 a scale of 1 becomes 1.3.
    bakedTray.scaleX += row_.growth;
    bakedTray.scaleY += row_.growth;
    pointAt(row_.hands.place);
    carryTo(bakedTray, oven().child("place"), [this] {
        playSound(row_.setDownSound);
        child("item3").visible = true;
        showFace(Face::Neutral);
        bakedTrayLanded();
    });
}

void OvenStep::bakedTrayLanded() {
    // Here the landing ends the step in place of `finalfun`, and the return keeps the clip from
    // going on to shut the door.
    if (row_.endsAtLanding) {
        hideHand();
        finish(row_.advanceDelay);
        return;
    }
    // One frame on is the `trayOut` stop, which waits for the press on the door: 69 to 70 with the
    // side door.
    oven().nextFrame();
    pointAtOven(row_.hands.openDoor);
}

void OvenStep::showFace(Face face) {
    // A scene without the mascot simply shows no face.
    if (Clip* mascot = findClip("smile_mc"))
        mascot->gotoAndStop(static_cast<int>(face));
}

} // namespace tw

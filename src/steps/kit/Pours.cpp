#include "steps/kit/Pours.h"

#include "steps/kit/BowlStep.h"

#include <algorithm>
#include <utility>

namespace tw::kit {
namespace {

constexpr int shakeHint = 2;
constexpr double shakeAngle = -120;
constexpr double turnBackSeconds = 1;
// Accelerometer readings, in g.
constexpr double leastTilt = 0.3;
constexpr double mostTilt = 0.7;
constexpr double jolt = 0.2;

class Tilting : public Actor {
public:
    Tilting(BowlStep& step, Done done) : Actor(step.stage()), step_(step), done_(std::move(done)) {}

    /// Each sample of the accelerometer.
    void updateHandler(const Acceleration& sample) {
        if (!accVar_ && sample.x > leastTilt && sample.x < mostTilt)
            turn();
        else if (accVar_ && sample.x < leastTilt)
            turnBack();
    }

    /// The piece has turned, and pours.
    void rotafun() {
        step_.stopSensing();
        const TiltHint goes = step_.style().tiltHintGoes;
        if (goes != TiltHint::alwaysAtSegmentEnd && (goes != TiltHint::atSegmentEnd || !step_.hasAccelerometer()))
            step_.hideHint();
        step_.pour();
        done_();
    }

private:
    void turn() {
        const Style& style = step_.style();
        accVar_ = true;
        if (!style.tiltBack)
            step_.stopSensing();
        if (style.tiltHintGoes == TiltHint::atTurn)
            step_.hideHint();
        tween(*step_.dummy_mc, style.turnSeconds, {.rotation = style.turnAngle}, [this] { turned(); });
    }

    /// A vessel that plays on draws the piece only from its next frame, so the piece stays for this one.
    void turned() {
        const Ref<Clip> piece = step_.dummy_mc;
        Clip& vessel = step_.vessel();
        const int frame = vessel.currentFrame();
        rotafun();
        if (vessel.playing() && vessel.currentFrame() == frame) {
            piece->visible = true;
            piece->toFront();
            after(1, [piece, &vessel] {
                piece->visible = false;
                vessel.toFront();
            });
        }
    }

    /// The new tween replaces the turn, whose end then never comes.
    void turnBack() {
        accVar_ = false;
        step_.dummy_mc->toFront();
        tween(*step_.dummy_mc, turnBackSeconds, {.rotation = 0});
        step_.showHint(step_.style().tiltHint);
    }

    BowlStep& step_;
    Done done_;
    /// The turn has started.
    bool accVar_ = false;
};

/// Whether the vessel stands at a stop that a shake may end, and not at one that waits for a tap.
bool waitsForShake(const Clip& vessel) {
    return !vessel.playing() && vessel.currentFrame() < vessel.totalFrames() &&
           std::ranges::none_of(vessel.children(), [](const auto& node) { return node->hasListener(events::Down); });
}

class Shaking : public Actor {
public:
    Shaking(BowlStep& step, Done done) : Actor(step.stage()), step_(step), done_(std::move(done)) {}

    /// Each sample of the accelerometer.
    void updateHandler1(const Acceleration& sample) {
        step_.shake1 |= sample.x > jolt || sample.y < jolt || sample.z < jolt;
        step_.shake2 |= sample.x < -jolt || sample.y < -jolt || sample.z < -jolt;
        const bool shaken = step_.shake1 && step_.shake2;
        if (!shaken)
            return;
        step_.shake1 = step_.shake2 = false;
        step_.hideHint();
        // Where the overlay is parked, that frame is the one that shows.
        if (step_.style().shakeHintStays)
            step_.showHint(step_.hintClip().currentFrame(), step_.hintPlace.parkingFrame != 0 && !shakenBefore_);
        shakenBefore_ = true;
        playOn();
    }

    void playOn() {
        if (done_) {
            const Done done = std::exchange(done_, {});
            step_.pour();
            done();
        } else if (waitsForShake(step_.vessel())) {
            step_.vessel().play();
        }
    }

private:
    BowlStep& step_;
    /// Empty once the pour has begun.
    Done done_;
    bool shakenBefore_ = false;
};

} // namespace

void TiltPour::run(BowlStep& step, Done done) const {
    step.face(step.style().faces.tilting);
    step.dummy_mc->moveTo(step.locate(step.style().tiltPark));
    step.showHint(step.style().tiltHint);

    Tilting& tilting = step.keep<Tilting>(std::move(done));
    if (step.hasAccelerometer())
        step.sense([&tilting](const Acceleration& sample) { tilting.updateHandler(sample); });
    else
        tilting.rotafun();
}

void ShakePour::run(BowlStep& step, Done done) const {
    step.face(step.style().faces.shaking);
    if (!startsAtDrop) {
        step.dummy_mc->moveTo(step.locate(step.style().shakePark));
        step.dummy_mc->rotation = shakeAngle;
    }

    Shaking& shaking = step.keep<Shaking>(std::move(done));
    step.showHint(shakeHint);
    if (step.hasAccelerometer()) {
        step.sense([&shaking](const Acceleration& sample) { shaking.updateHandler1(sample); });
    } else {
        step.hideHint();
        step.senseEachFrame([&shaking] { shaking.playOn(); });
    }
    if (startsAtDrop || !step.hasAccelerometer())
        shaking.playOn();
}

void DropIn::run(BowlStep& step, Done done) const {
    step.face(step.style().faces.dropping);
    if (hint != 0)
        step.showHint(hint);
    else
        step.hideHint();
    step.dummy_mc->visible = false;
    step.playSound(sound);
    const Verb start = vesselStart.value_or(step.style().vesselStart);
    start(step, step.vessel());
    step.run(then, std::move(done));
}

} // namespace tw::kit

#include "steps/kit/TiltPour.h"

#include "steps/kit/BowlStep.h"

namespace tw::kit {
namespace {

constexpr double turnBackSeconds = 1;

// Accelerometer readings, in g.
constexpr double leastTilt = 0.3;
constexpr double mostTilt = 0.7;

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
        const TiltHint goes = step_.style().pour.tiltHintGoes;
        const bool hintStays =
            goes == TiltHint::alwaysAtSegmentEnd || (goes == TiltHint::atSegmentEnd && step_.hasAccelerometer());
        if (!hintStays)
            step_.hideHint();
        step_.pour();
        done_();
    }

private:
    void turn() {
        const Style::Pour& pour = step_.style().pour;
        accVar_ = true;
        if (!pour.tiltBack)
            step_.stopSensing();
        if (pour.tiltHintGoes == TiltHint::atTurn)
            step_.hideHint();
        tween(*step_.dummy_mc, pour.turnSeconds, {.rotation = pour.turnAngle}, [this] { turned(); });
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
        step_.showHint(step_.style().pour.tiltHint);
    }

    BowlStep& step_;
    Done done_;
    /// The turn has started.
    bool accVar_ = false;
};

} // namespace

void TiltPour::run(BowlStep& step, Done done) const {
    step.face(step.style().faces.tilting);
    step.dummy_mc->moveTo(step.locate(step.style().pour.tiltPark));
    step.showHint(step.style().pour.tiltHint);

    Tilting& tilting = step.keep<Tilting>(std::move(done));
    if (step.hasAccelerometer())
        step.sense([&tilting](const Acceleration& sample) { tilting.updateHandler(sample); });
    else
        tilting.rotafun();
}

} // namespace tw::kit

#include "steps/kit/ShakePour.h"

#include "steps/kit/BowlStep.h"

#include <algorithm>
#include <utility>

namespace tw::kit {
namespace {

constexpr int shakeHint = 2;
constexpr double shakeAngle = -120;
/// An accelerometer reading, in g. The first half of a shake looks lopsided (Y or Z below +0.2, not above it), and is
/// meant so: it holds in most poses at rest, so that in practice one jolt past -0.2 on any axis completes a shake, and
/// a small child need not shake both ways to get the pour going.
constexpr double jolt = 0.2;

/// Whether the vessel stands at a stop that a shake may end, and not at one that waits for a tap.
bool waitsForShake(const Clip& vessel) {
    return !vessel.playing() && vessel.currentFrame() < vessel.totalFrames() &&
           std::ranges::none_of(vessel.children(), [](const auto& node) { return node->hasListener(events::Down); });
}

/// The halves of a shake. One that is left over counts towards the next item's.
struct ShakeHalves {
    bool first = false;
    bool second = false;
};

class Shaking : public Actor {
public:
    Shaking(BowlStep& step, Done done) : Actor(step.stage()), step_(step), done_(std::move(done)) {}

    /// Each sample of the accelerometer.
    void updateHandler1(const Acceleration& sample) {
        ShakeHalves& halves = step_.lasting<ShakeHalves>();
        halves.first |= sample.x > jolt || sample.y < jolt || sample.z < jolt;
        halves.second |= sample.x < -jolt || sample.y < -jolt || sample.z < -jolt;
        const bool shaken = halves.first && halves.second;
        if (!shaken)
            return;
        halves = {};
        step_.hideHint();
        // Where the overlay is parked, that frame is the one that shows.
        if (step_.style().pour.shakeHintStays)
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

void ShakePour::run(BowlStep& step, Done done) const {
    step.face(step.style().faces.shaking);
    if (!startsAtDrop) {
        step.dummy_mc->moveTo(step.locate(step.style().pour.shakePark));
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

} // namespace tw::kit

/*
 * Beats that hand awaitStroke a callback and call done from it once the stroke is completed, after
 * playing the clip on and starting its sound.
 */
#include "steps/kit/Strokes.h"

#include "steps/Stroke.h"
#include "steps/kit/BowlStep.h"

namespace tw::kit {
namespace {

constexpr double swipeFinishMilliseconds = 500;

} // namespace

void VesselRub::run(BowlStep& step, Done done) const {
    const auto rubbed = [&step, done] {
        playNext(step, step.vessel());
        step.playSound("click");
        done();
    };
    awaitStroke(step, step.vessel().child("hit"), {.staysOnTarget = true, .completed = rubbed});
}

void Swipe::run(BowlStep& step, Done done) const {
    // On this path done is never called: the step concludes by itself after 500 ms, and neither
    // arrow nor stroke is set up.
    if (finish && step.passes(*finish)) {
        step.after(swipeFinishMilliseconds, [&step] { step.conclude(); });
        return;
    }
    if (arrow)
        step.part(arrow).visible = true;

    Stroke stroke;
    stroke.completed = [this, &step, done] {
        if (arrow && hidesArrow)
            step.part(arrow).visible = false;
        playNext(step, step.part(plays ? plays : target));
        step.playSound("dsound");
        done();
    };
    // A short stroke does not call done and leaves the arrow showing.
    if (tryAgainAt)
        stroke.fellShort = [this, &step] { showTryAgain(step, *tryAgainAt); };
    awaitStroke(step, step.part(target), std::move(stroke));
}

} // namespace tw::kit

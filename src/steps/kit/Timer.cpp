/*
 * Runs a countdown kept by the step, starting the beat listed for a count when it is reached and
 * calling done at 0.
 */
#include "steps/kit/Timer.h"

#include "steps/Countdown.h"
#include "steps/kit/BowlStep.h"

namespace tw::kit {
namespace {

struct StepCountdown : Countdown {
    explicit StepCountdown(BowlStep& step) : Countdown(step.stage()) {}
};

} // namespace

void Timer::run(BowlStep& step, Done done) const {
    step.keep<StepCountdown>().start(step.textField(field), ticks, tickMilliseconds, [this, &step, done](int left) {
        // Started without done, so the countdown does not wait for this beat.
        if (whenLeft.contains(left))
            step.run(whenLeft.at(left));
        if (left == 0)
            done();
    });
}

} // namespace tw::kit

/*
 * Fills one slot per drop: the first clip still on its empty frame is played, and after the wait
 * the beat either runs itself again through CarryOver or ends the segment.
 */
#include "steps/kit/SlotFill.h"

#include "steps/kit/BowlStep.h"
#include "steps/kit/CarryOver.h"

namespace tw::kit {
namespace {

Clip* firstEmpty(BowlStep& step, const std::vector<Slot>& slots) {
    for (const Slot& slot : slots) {
        if (Clip& clip = step.part(slot.clip); clip.currentFrame() == slot.emptyFrame)
            return &clip;
    }
    return nullptr;
}

} // namespace

void SlotFill::run(BowlStep& step, Done done) const {
    step.style().back.item = false;
    step.hideHint();
    step.dummy_mc->visible = false;
    step.playSound(sound);
    if (Clip* slot = firstEmpty(step, slots))
        playNext(step, *slot);

    // The slots are searched afresh here, so the one just played must have left its empty frame by
    // now.
    step.after(waitMilliseconds, [this, &step, done] {
        if (handBack && firstEmpty(step, slots)) {
            step.run(CarryOver{.hand = *handBack, .then = *this}, done);
        } else {
            step.endSegment();
            done();
        }
    });
}

} // namespace tw::kit

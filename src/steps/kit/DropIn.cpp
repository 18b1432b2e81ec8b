/*
 * Hides the dropped piece, plays its sound and starts the vessel, then leaves it to a follow-up
 * beat to say when the drop is over.
 */
#include "steps/kit/DropIn.h"

#include "steps/kit/BowlStep.h"

namespace tw::kit {

void DropIn::run(BowlStep& step, Done done) const {
    step.face(step.style().faces.dropping);
    if (hint != 0)
        step.showHint(hint);
    else
        step.hideHint();
    step.dummy_mc->visible = false;
    step.playSound(sound);
    // The beat's own start goes before the style's.
    const Verb start = vesselStart.value_or(step.style().drop.vesselStart);
    start(step, step.vessel());
    step.run(then, std::move(done));
}

} // namespace tw::kit

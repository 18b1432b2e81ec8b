/*
 * Changes the vessel and drop settings in force, puts the piece on the pointer and runs the first
 * beat, after which a counted drop leads to the last one.
 */
#include "steps/kit/CarryOver.h"

#include "steps/kit/Turn.h"

namespace tw::kit {

void CarryOver::run(BowlStep& step, Done done) const {
    Style& style = step.style();
    // vessel() looks the style's path up through part(), so storing "vessel" there would make that
    // lookup call itself without end.
    if (into.path != "vessel")
        style.drop.vessel = into;
    if (!dropTargets.empty())
        style.drop.targets = dropTargets;
    if (contact)
        style.drop.contact = contact;

    Clip& carried = step.part(piece);
    step.str = itemNumber(carried).value_or(step.str);
    look(step, carried);
    step.carry(carried);
    step.face(face);
    step.run(first, [this, &step, done] {
        step.pointTo(hand);
        if (!first && !underHand)
            step.dummy_mc->toFront();
        step.awaitDrop([this, &step, done] { step.run(then, done); },
                       missReturn ? Done([&step] { step.turn()->dragfun(); }) : Done());
    });
}

} // namespace tw::kit

/*
 * Turns the chained calls on a `Use` into a list of style changes and a list of hook answers, then
 * starts a `Turn` on one or several such uses and lets the step keep it.
 */
#include "steps/kit/Use.h"

#include "steps/kit/Turn.h"

namespace tw::kit {

Use& Use::change(std::function<void(Style&)> change) {
    changes_.push_back(std::move(change));
    return *this;
}

Use& Use::bottle() {
    return change([](Style& style) {
        style.press.sound = "bottleopen";
        style.press.heldFrame = 2;
        style.back.usedFrame = 1;
    });
}

// The two calls at the end switch off the miss return and the item return.
Use& Use::proxy(Proxy proxy) {
    return with(&Style::press, &Style::Press::proxy, std::move(proxy)).noMissReturn().noReturn();
}

Use& Use::face(int frame) {
    return change([frame](Style& style) { style.faces.tilting = style.faces.shaking = style.faces.dropping = frame; });
}

Use& Use::on(Hook hook, Beat beat) {
    answers_.push_back({hook, std::move(beat)});
    return *this;
}

void Use::run(BowlStep& step, Done done) const {
    // The span views this object itself, not a copy, so the `Use` must outlive the turn.
    step.keep<Turn>(std::span(this, 1), std::nullopt, std::move(done)).begin();
}

Verb::Needs Use::needs() const {
    Verb::Needs all = needsOf({action_, pressed_, dropped_, missed_});
    all.add(needsOf(answers_));
    return all;
}

void OneOf::run(BowlStep& step, Done done) const {
    // The turn views the vector's elements, so `choices` must not grow or go away meanwhile.
    step.keep<Turn>(std::span(choices), hand, std::move(done)).begin();
}

Verb::Needs OneOf::needs() const {
    Verb::Needs all;
    for (const Use& choice : choices)
        all.add(choice.needs());
    return all;
}

} // namespace tw::kit

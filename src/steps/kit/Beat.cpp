/*
 * Turns a cue verb into a beat done by the step itself, through the empty part path, and merges
 * the needs of several beats or answers, counting each answer's own hook among them.
 */
#include "steps/kit/Beat.h"

#include "steps/kit/Flow.h"

namespace tw::kit {

Beat::Beat(Verb verb) : Beat(tell(Part{}, std::move(verb))) {}

Verb::Needs needsOf(const std::vector<Beat>& beats) {
    Verb::Needs all;
    for (const Beat& beat : beats)
        all.add(beat.needs());
    return all;
}

Verb::Needs needsOf(const std::vector<Answer>& answers) {
    Verb::Needs all;
    for (const Answer& answer : answers) {
        all.hooks.push_back(answer.hook);
        all.add(answer.beat.needs());
    }
    return all;
}

} // namespace tw::kit

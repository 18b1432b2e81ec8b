/*
 * Builds the beats that move, show and fade parts, mostly by starting a tween that gets the beat's
 * `done` as its end callback. Parts are looked up when a beat runs, so a role such as `item` means
 * the clip that holds it then. BatchChange joins these beats behind the blocker, and the kind of
 * batch decides when the blocker drops and when the next beat may start.
 */
#include "steps/kit/Moves.h"

#include "stage/Transitions.h"
#include "steps/kit/Flow.h"
#include "steps/kit/Turn.h"

namespace tw::kit {
namespace {

constexpr double entranceX = 1500;
constexpr double bounceSeconds = 1;
constexpr double fadeSeconds = 0.5;

struct BatchChange {
    Beat fade;
    Beat slides;
    std::optional<Batch> batch;

    void run(BowlStep& step, Done done) const {
        const Batch kind = batch.value_or(step.style().batch);
        step.face(step.style().faces.busy);
        step.run(blocker(true));
        // The next beat starts now, before the fade, and `done` is replaced so that the end of the
        // change points at the offer instead of going on a second time.
        if (kind == Batch::offersTwice) {
            done();
            done = [&step] {
                if (step.turn())
                    step.turn()->pointAtOffer();
            };
        }
        // With two slides of the default length, the blocker drops after the fade's 0.5 seconds in
        // the early case and after 1.5 seconds otherwise.
        const Beat change = kind == Batch::unblocksEarly ? sequence({fade, blocker(false), slides})
                                                         : sequence({fade, slides, blocker(false)});
        step.run(change, [&step, done] {
            step.face(step.style().faces.neutral);
            done();
        });
    }
    Verb::Needs needs() const { return slides.needs(); }
};

} // namespace

Beat animate(Part part, double seconds, Tween to) {
    return code([=](BowlStep& step, Done done) { step.tween(step.part(part), seconds, to, std::move(done)); });
}

Beat slide(Part part, Point to, double seconds) {
    return animate(std::move(part), seconds, towards(to));
}

Beat slideX(Part part, double x, double seconds) {
    return animate(std::move(part), seconds, {.x = x});
}

Beat bounceIn(Part part, Point to) {
    return animate(std::move(part), bounceSeconds, towards(to, Ease::ElasticInOut));
}

Beat enter(Part part) {
    return code([part](BowlStep& step, Done done) {
        Clip& entering = step.part(part);
        const Point placed = step.placedSpot(entering);
        // Only x is tweened, so y is set here: a part placed at {300, 200} starts from {1500,
        // 200}.
        entering.moveTo({entranceX, placed.y});
        entering.rotation = 0;
        entering.visible = true;
        step.tween(entering, slideSeconds, {.x = placed.x}, std::move(done));
    });
}

Beat showAt(Part part, Spot spot) {
    return code([part, spot](BowlStep& step) {
        Clip& appearing = step.part(part);
        // A tween still running would go on changing the values set below.
        step.stage().cancelTweensOf(appearing);
        appearing.moveTo(step.locate(spot));
        appearing.rotation = 0;
        appearing.alpha = 1;
        appearing.visible = true;
    });
}

Beat fadeOut(std::vector<Part> parts) {
    std::vector<Beat> fades;
    for (const Part& part : parts)
        fades.push_back(sequence({animate(part, fadeSeconds, {.alpha = 0}), tell(part, hidden)}));
    return together(std::move(fades));
}

Beat batchChange(std::vector<Part> used, std::vector<Beat> slides, std::optional<Batch> insteadOfStyle) {
    return BatchChange{fadeOut(std::move(used)), sequence(std::move(slides)), insteadOfStyle};
}

} // namespace tw::kit

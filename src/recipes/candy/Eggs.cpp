/*
 * Runs the egg part of a bowl step as a loop of callbacks: arm the eggs, carry one, drop it, tap
 * the bowl, and start again until enough are in. The bowl's hooks drive it from one stage to the
 * next, and the blocker is up from the drop until the next egg is offered. `bringTray` runs
 * alongside and has to allow for an egg that was taken before the tray came to rest.
 */
#include "recipes/candy/Eggs.h"

#include "steps/kit/Kit.h"

#include <array>

namespace tw::candy {
namespace {

using namespace kit;

constexpr std::array eggs{"eggbowl.egg1", "eggbowl.egg2", "eggbowl.egg3"};
// One of the three eggs is left over.
constexpr int eggsNeeded = 2;
constexpr double heldAngle = -15;

Spot overTray() {
    return {0, -200, "eggbowl"};
}

// The callbacks capture `this`, so the object must live as long as the step may call them.
class Cracking {
public:
    Cracking(BowlStep& step, Done done) : step_(step), done_(std::move(done)) {}

    void armEggs() {
        // An egg is dragged inside its tray, and must pass in front of the bowl.
        step_.child("eggbowl").toFront();
        for (const char* name : eggs) {
            Clip& egg = step_.clip(name);
            step_.armPress(egg, [this, &egg] { dragFunc(egg); });
        }
    }

private:
    /// A press on an egg.
    void dragFunc(Clip& egg) {
        // All eggs are disarmed, not just this one, so that a second can't be taken during the
        // carry.
        for (const char* name : eggs)
            step_.disarmPress(step_.child(name));
        egg.rotation = heldAngle;
        step_.carry(egg);
        step_.pointTo(Spot{0, -200});
        step_.awaitDrop([this] { upfunction(); });
    }

    /// The egg is dropped on the bowl.
    void upfunction() {
        // Counted at the drop, before the tap, so `repeatfun3` already sees the current egg: 1
        // leads to another round, 2 ends the beat.
        ++countegg_;
        step_.block(true);
        step_.dummy_mc->visible = false;
        step_.vessel().play();
        step_.awaitHook(tweenfun2, [this] { askForTap(); });
    }

    void askForTap() {
        step_.pointTo(Spot{30, -250});
        step_.armPress(step_.child("bowl.htt"), [this] {
            step_.hideHint();
            step_.vessel().play();
            step_.awaitHook(tweenfun1, [this] { repeatfun3(); });
        });
    }

    /// The egg is in.
    void repeatfun3() {
        if (countegg_ == eggsNeeded) {
            step_.hideHand();
            done_();
            return;
        }
        armEggs();
        step_.block(false);
        step_.pointTo(overTray());
    }

    BowlStep& step_;
    Done done_;
    /// The eggs that have been dropped into the bowl.
    int countegg_ = 0;
};

} // namespace

void Eggs::run(BowlStep& step, Done done) const {
    // The step keeps the object, which is why the reference outlives this call.
    Cracking& cracking = step.keep<Cracking>(std::move(done));
    step.awaitHook(openfun, [&cracking] { cracking.armEggs(); });
}

// These are the hooks awaited above; a new `awaitHook` belongs in this list too.
Verb::Needs Eggs::needs() const {
    return {.hooks = {openfun, tweenfun2, tweenfun1}};
}

Beat bringTray() {
    const auto offer = [](BowlStep& step) {
        // The egg may be in hand before the tray has arrived. The hand then already points at the
        // bowl and must not be sent back to the tray.
        const bool eggTaken = step.dummy_mc->parent() == &step.child("eggbowl");
        if (!eggTaken)
            step.pointTo(overTray());
        // While the bowl plays, the blocker stays up; after an egg `repeatfun3` lowers it.
        if (!step.vessel().playing())
            step.block(false);
    };
    return sequence({code([](BowlStep& step) { step.block(true); }), fadeOut({1, 2, 3}), slide("eggbowl", {803, 592}),
                     code(offer)});
}

} // namespace tw::candy

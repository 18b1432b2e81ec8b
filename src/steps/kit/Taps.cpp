/*
 * Beats moved on by presses. Tap arms one press and then hands done to its follow-up beat;
 * vesselTap, StoveKnob and PacedTap are built on it. TapToPour runs once per tap instead, has the
 * Turn arm the item again while it does not pour, and calls done only at the pour.
 */
#include "steps/kit/Taps.h"

#include "steps/kit/Flow.h"
#include "steps/kit/Turn.h"

namespace tw::kit {
namespace {

constexpr int pouringFrame = 3;

} // namespace

void Tap::run(BowlStep& step, Done done) const {
    Clip& tapped = step.part(on);
    step.pointTo(hand);
    if (glow)
        tapped.glow = glow;
    step.armPress(tapped, [this, &step, &tapped, done] {
        if (glow)
            tapped.glow.reset();
        step.hideHand();
        step.playSound(sound);
        step.run(then, done);
    });
}

Beat vesselTap(Part area, Spot hand, std::string sound) {
    return Tap{
        .on = std::move(area), .hand = std::move(hand), .sound = std::move(sound), .then = tell("vessel", playNext)};
}

void StoveKnob::run(BowlStep& step, Done done) const {
    const Beat lit = sequence({held(heldSound), flame ? tell(flame, shown) : Beat(), tell(knob, turn)});
    step.run(Tap{.on = knob, .hand = hand, .sound = sound, .glow = glow, .then = lit}, std::move(done));
}

void TapToPour::run(BowlStep& step, Done done) const {
    // Set at every tap, because Turn restores the style before it runs the action again.
    step.style().back.item = false;
    // Turn has disarmed the item by now, so a tap that comes before the flag must arm it again.
    if (gate && !step.isSet(*gate)) {
        step.turn()->armAgain();
        return;
    }
    if (hint != 0)
        step.showHint(hint, false);
    if (eachTapHidesHand)
        step.hideHand();

    Clip* moving = animated ? &step.part(animated) : nullptr;
    if (!soundsOnce || !moving || moving->currentFrame() == 1)
        step.playSound(sound);
    if (moving) {
        // Counted before the frame's script can send the clip elsewhere.
        const bool pours = moving->currentFrame() + 1 >= pouringFrame;
        playNext(step, *moving);
        // From frame 1, 1 + 1 = 2 is below 3 and another tap is needed; from frame 2 it pours.
        if (!pours) {
            // The hand, if it stays, reaches down again to the item's new look.
            if (eachTapHidesHand)
                step.turn()->armAgain();
            else
                step.turn()->askAgain();
            return;
        }
        if (poursAgain)
            playNext(step, *moving);
    }
    step.hideHand();
    playNext(step, step.vessel());
    done();
}

void PacedTap::run(BowlStep& step, Done done) const {
    // With lastStop 40, a call at frame 41 is over at once, without waiting for a tap.
    if (step.vessel().currentFrame() > lastStop) {
        done();
        return;
    }
    const Beat squirted = sequence({tell(squirt, playFrom(2)), tell("vessel", {playNext, playNext})});
    step.run(Tap{.on = item, .hand = hand, .sound = "click", .then = squirted}, std::move(done));
}

} // namespace tw::kit

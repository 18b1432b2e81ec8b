/*
 * Lets moles pop up on a timer and counts the taps that hit them. `arm` only attaches the press
 * handlers; `begin` starts the interval that shuffles the moles and pops the first. A full counter
 * ends the interval, removes the moles and, after a rest, calls the callback given to `begin`.
 */
#include "recipes/mirelo11/Moles.h"

#include "nature/RandomNumber.h"

namespace tw::mirelo11 {
namespace {

/// The number of moles.
constexpr int evtaddstr = 3;
constexpr int moleHint = 8;
constexpr double popMilliseconds = 1000;
constexpr int firstFrameUp = 5;
constexpr int lastFrameUp = 21;
constexpr int tickledFrame = 3;
constexpr double tickledMilliseconds = 500;
constexpr int fullCounterFrame = 6;
constexpr double restMilliseconds = 1500;

} // namespace

Moles::Moles(Step& step)
    : Actor(step.stage()), step_(step), genarr_(randomNumber::generateRandom(stage().random(), 1, evtaddstr)) {}

Clip& Moles::mole(int number) const {
    return step_.clip("dragbg.item" + std::to_string(number));
}

void Moles::arm() {
    for (int number = 1; number <= evtaddstr; ++number) {
        Clip& each = mole(number);
        each.buttonMode = true;
        each.on(events::Down, this, "mmitemfun1", [this, &each] { mmitemfun1(each); });
    }
}

void Moles::begin(Callback onGone) {
    onGone_ = std::move(onGone);
    counter().visible = false;
    sid_ = every(popMilliseconds, [this] { viewfun(); });
    after(popMilliseconds, [this] { step_.showHint(moleHint); });
}

void Moles::viewfun() {
    genarr_ = randomNumber::randomize(stage().random(), genarr_);
    // If the mole drawn is still out, this tick pops none.
    if (Clip& next = mole(genarr_.front()); next.currentFrame() == 1)
        next.gotoAndPlay(2);
}

void Moles::mmitemfun1(Clip& pressed) {
    // A tap counts only on frames 5 to 21, and only while "hit" rests on frame 1. The jump to
    // `tickledFrame` below thus keeps a second tap on a tickled mole from counting.
    const bool up = pressed.currentFrame() >= firstFrameUp && pressed.currentFrame() <= lastFrameUp;
    if (!up || pressed.clip("hit").currentFrame() != 1)
        return;
    step_.playSound("click");
    counter().visible = true;
    counter().nextFrame();
    pressed.stop();
    pressed.clip("hit").gotoAndStop(tickledFrame);
    after(tickledMilliseconds, [&pressed] { pressed.gotoAndStop(1); });
    // From frame 1, the fifth counted tap brings the counter to 6.
    if (counter().currentFrame() >= fullCounterFrame)
        endPopping();
}

void Moles::endPopping() {
    // The interval goes first, so that no mole is popped during the rest.
    cancel(sid_);
    for (int number = 1; number <= evtaddstr; ++number) {
        mole(number).visible = false;
        mole(number).off(events::Down, this);
    }
    after(restMilliseconds, [this] {
        counter().visible = false;
        step_.hideHint();
        onGone_();
    });
}

} // namespace tw::mirelo11

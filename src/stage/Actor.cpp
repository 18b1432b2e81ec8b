/*
 * Passes an actor's delays and tweens to the stage's shared timers and tweens, naming the actor as
 * their owner.
 */
#include "stage/Actor.h"

#include "stage/Stage.h"
#include "stage/Timers.h"
#include "stage/Tweens.h"

namespace tw {

TimerId Actor::after(double milliseconds, Callback callback) {
    // A delay is a repeating timer with a count of 1, as 0 would repeat until cancelled.
    return every(milliseconds, std::move(callback), 1);
}

TimerId Actor::every(double milliseconds, Callback callback, int count) {
    return stage_.timers_->start(*this, milliseconds, count, std::move(callback));
}

void Actor::cancel(TimerId timer) {
    stage_.timers_->cancel(timer);
}

TweenId Actor::tween(Node& target, double seconds, const Tween& to, Callback onComplete) {
    return stage_.tweens_->start(*this, target, seconds, to, std::move(onComplete));
}

void Actor::cancel(TweenId tween) {
    stage_.tweens_->cancel(tween);
}

} // namespace tw

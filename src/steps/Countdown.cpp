/*
 * Counts down on a repeating timer and shows the ticks left.
 */
#include "steps/Countdown.h"

#include "stage/TextField.h"

namespace tw {

void Countdown::start(TextField& field, int ticks, double periodMilliseconds, std::function<void(int)> onTick) {
    cancel(sid_);
    field_ = field;
    tcount_ = ticks;
    sid_ = every(periodMilliseconds, [this, onTick = std::move(onTick)] {
        field_->visible = true;
        field_->text = std::to_string(--tcount_);
        // Stopping before `onTick` hears 0 lets that callback start a new count without losing it
        // here.
        if (tcount_ == 0)
            stop();
        onTick(tcount_);
    });
}

void Countdown::stop() {
    cancel(sid_);
    if (field_)
        field_->visible = false;
}

} // namespace tw

#pragma once

#include "stage/Actor.h"

namespace tw {

class TextField;

/// The timer of an appliance. Each tick shows the ticks left, but the last hides the field instead of showing "0".
class Countdown : public Actor {
public:
    using Actor::Actor;

    /// Starts afresh. `onTick` hears the ticks left, down to 0.
    void start(TextField& field, int ticks, double periodMilliseconds, std::function<void(int)> onTick);
    /// Ends it where it stands, and hides the field.
    void stop();

private:
    Ref<TextField> field_;
    /// The ticking interval, and the ticks left.
    TimerId sid_ = TimerId::None;
    int tcount_ = 0;
};

} // namespace tw

#pragma once

#include "steps/kit/Beat.h"

namespace tw::kit {

/// The dropped piece parks beside the vessel and pours when the device is tilted; without an accelerometer, at once.
/// It is over when the vessel has been started.
struct TiltPour {
    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

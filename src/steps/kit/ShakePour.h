#pragma once

#include "steps/kit/Beat.h"

namespace tw::kit {

/// The dropped piece parks upside down, and each shake of the device plays the vessel on to its next stop. Without an
/// accelerometer the vessel plays through those stops by itself. It is over when the vessel has been started.
struct ShakePour {
    /// The piece goes in at the drop, and shakes are needed only at the vessel's stops.
    bool startsAtDrop = false;

    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

#include <optional>

// Beats that wait for one `Stroke`, and are over with it.
namespace tw::kit {

/// A stroke over the vessel's child `hit` plays it on. The answer to `bowladd`.
struct VesselRub {
    void run(BowlStep& step, Done done) const;
};

/// A stroke that starts on the target plays a clip on. The answer to `swipefun`.
struct Swipe {
    Part target = "vessel";
    /// Empty for the target itself.
    Part plays{};
    /// Shown while the swipe is awaited.
    Part arrow{};
    /// Otherwise the clip's own cues hide it.
    bool hidesArrow = true;
    /// When this passes no swipe is awaited: the step ends half a second later.
    std::optional<FrameTest> finish{};
    /// Where the text `try_mc` rises from after a stroke that fell short.
    std::optional<Point> tryAgainAt{};

    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

#include <optional>

// Gestures of a press and two pointer moves, however short. Each is good for one stroke, and is over with it.
namespace tw::kit {

/// The stroke alone, for steps outside the kit.
struct Stroke {
    /// Counts only the moves over the target, instead of all.
    bool staysOnTarget = false;
    Callback completed{};
    /// After a release that followed exactly one move. The target stays armed.
    Callback fellShort{};
};
void awaitStroke(Step& step, Node& target, Stroke stroke);

/// A stroke over the vessel's rub area plays it on. The answer to `bowladd`.
struct VesselRub {
    Part area = "vessel.hit";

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

/// Shows the step's text `try_mc` there, rising and fading.
void showTryAgain(Step& step, Point at, double rise = 100);

} // namespace tw::kit

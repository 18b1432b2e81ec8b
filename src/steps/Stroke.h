#pragma once

#include "steps/Step.h"

namespace tw {

/// A press and two pointer moves, however short.
struct Stroke {
    /// Counts only the moves over the target, instead of all.
    bool staysOnTarget = false;
    Callback completed{};
    /// After a release that followed exactly one move. The target stays armed.
    Callback fellShort{};
};

/// Waits for one stroke that starts on the target.
void awaitStroke(Step& step, Node& target, Stroke stroke);

/// Shows the step's text `try_mc` there, rising and fading.
void showTryAgain(Step& step, Point at, double rise = 100);

} // namespace tw

#pragma once

namespace tw {

/// How a change spreads over its time.
enum class Ease {
    Linear,
    /// Keeps the old value until the very end.
    Hold,
    In,
    /// The default of tweens.
    Out,
    InOut,
    CubicInOut,
    QuinticOut,
    ElasticInOut,
    ElasticOut,
    /// Overshoots a little and settles.
    BackOut,
    BounceOut,
};

/// The share of the change that is done when `t` of the time (0 to 1) has passed. Exactly 0 and 1 at the ends.
double eased(Ease ease, double t);

} // namespace tw

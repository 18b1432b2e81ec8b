#pragma once

#include "stage/Ease.h"

#include <optional>

namespace tw {

/// Where a tween takes a node, as in `{.x = 614, .y = 1192}`. What is left out stays as it is.
struct Tween {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> rotation{};
    std::optional<double> alpha{};
    Ease ease = Ease::Out;
    /// Seconds before it starts to move.
    double delay = 0;
};

/// Name a running tween or timer. Stopping one that has ended, or `None`, does nothing.
enum class TweenId : unsigned long long { None };
enum class TimerId : unsigned long long { None };

} // namespace tw

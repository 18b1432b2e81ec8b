/*
 * Turns the share of time that has passed into the share of a change that is done. `eased` settles
 * both ends itself, so the curves need not hit 0 and 1 exactly, and picks a formula for the times
 * between. Some curves pass 1 on the way, so callers must not count on results within 0 to 1.
 */
#include "stage/Ease.h"

#include <cmath>
#include <numbers>

namespace tw {
namespace {

double elasticOut(double t, double period) {
    return 1 - std::pow(2, -10 * t) * std::cos(t * 2 * std::numbers::pi / period);
}

double backOut(double t) {
    // The curve peaks at about 1.1 near t = 0.58, then sinks back to 1.
    constexpr double overshoot = 1.7;
    const double rest = t - 1;
    return 1 + rest * rest * ((overshoot + 1) * rest + overshoot);
}

/// A fall and three ever lower hops, all parabolas of one steepness.
double bounceOut(double t) {
    const double u = t * 2.75;
    // Each hop starts and ends at 1 and dips to 1 - halfWidth²: the first, from u = 1 to 2, dips
    // to 0.75.
    const auto hop = [u](double peak, double halfWidth) { return 1 + (u - peak) * (u - peak) - halfWidth * halfWidth; };
    if (u < 1)
        return u * u;
    if (u < 2)
        return hop(1.5, 0.5);
    return u < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

double powerInOut(double t, double power) {
    return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

} // namespace

double eased(Ease ease, double t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Hold: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return powerInOut(t, 2);
    case Ease::CubicInOut: return powerInOut(t, 3);
    case Ease::QuinticOut: return 1 - std::pow(1 - t, 5);
    case Ease::ElasticInOut: return 0.5 + std::copysign(elasticOut(std::abs(2 * t - 1), 0.45) / 2, t - 0.5);
    case Ease::ElasticOut: return elasticOut(t, 0.3);
    case Ease::BackOut: return backOut(t);
    case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

} // namespace tw

/*
 * Keeps a glowing node swelling and shrinking: each half swing, on completing, starts the opposite
 * one.
 */
#include "steps/Pulse.h"

namespace tw {
namespace {

constexpr double halfSeconds = 0.5;

} // namespace

void Pulse::start(Node& node, const Glow& glow, bool bothWays, double scale) {
    // Ends the previous pulse first, so its node loses the glow and two swings never run together.
    stop();
    node_ = node;
    bothWays_ = bothWays;
    scale_ = scale;
    node.glow = glow;
    swing(true);
}

void Pulse::stop() {
    cancel(half_);
    if (node_)
        node_->glow.reset();
    node_ = {};
}

void Pulse::swing(bool growing) {
    Tween to{.scaleX = growing ? scale_ : 1};
    if (bothWays_)
        to.scaleY = to.scaleX;
    half_ = tween(*node_, halfSeconds, to, [this, growing] { swing(!growing); });
}

} // namespace tw

#pragma once

#include "stage/Node.h"

namespace tw {

/// Marks the thing to take next: it glows, and swells and shrinks until it is taken.
class Pulse : public Actor {
public:
    using Actor::Actor;

    /// The node grows to `scale` in width, or both ways, and back to 1.
    void start(Node& node, const Glow& glow, bool bothWays = false, double scale = usualScale);
    /// The glow goes, and the node keeps the scale that it has just now.
    void stop();

    static constexpr double usualScale = 1.08;

private:
    void swing(bool growing);

    Ref<Node> node_;
    bool bothWays_ = false;
    double scale_ = usualScale;
    TweenId half_ = TweenId::None;
};

} // namespace tw

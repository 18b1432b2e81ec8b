#pragma once

#include "stage/Node.h"

namespace tw {

/// A plain move to that place.
constexpr Tween towards(Point place, Ease ease = Ease::Out) {
    return {.x = place.x, .y = place.y, .ease = ease};
}

// Entrances: each shows the node and brings it, from nothing, to the pose that it has now.

/// From just beyond the left edge of the stage.
TweenId flyIn(Node& node, double seconds, Ease ease);
TweenId zoomIn(Node& node, double seconds, Ease ease);
/// To full opacity.
TweenId fadeIn(Node& node, double seconds, Ease ease);

} // namespace tw

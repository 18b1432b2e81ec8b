#pragma once

#include "stage/Node.h"

namespace tw {

// Entrances: each shows the node and brings it, from nothing, to the pose that it has now.

enum class Side { Left, Right, Top, Bottom };

/// From just beyond an edge of the stage.
TweenId flyIn(Node& node, double seconds, Ease ease, Side from = Side::Left);
TweenId zoomIn(Node& node, double seconds, Ease ease);
/// To full opacity.
TweenId fadeIn(Node& node, double seconds, Ease ease);

} // namespace tw

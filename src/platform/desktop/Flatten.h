#pragma once

#include "platform/desktop/DrawItem.h"

namespace tw {

class PangoText;

/// The transform that stretches the stage over a display.
Matrix displayMatrix(const PixelBox& display);

/// Lists what a tree shows on a display, leaving out all that is hidden, transparent or beyond its edges.
DrawList flatten(const Node& top, const PixelBox& display, PangoText& text);

} // namespace tw

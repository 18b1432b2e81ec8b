#pragma once

#include "platform/desktop/DrawItem.h"

namespace tw {

class PangoText;

/// The transform that stretches the stage over a display.
Matrix displayMatrix(const PixelBox& display);

/// What a tree has for a display, less all that is hidden or transparent.
struct Flattened {
    DrawList inView;
    /// Large baked pictures beyond the edges, such as the curtain: decoding one as it slides in would hold a frame up.
    DrawList inTheWings;
};

/// The items in view go into `room`, emptied first, which spares allocating a new list in every frame.
Flattened flatten(const Node& top, const PixelBox& display, PangoText& text, DrawList room = {});

} // namespace tw

#pragma once

#include "platform/desktop/Surface.h"

namespace tw {

/// Multiplies red, green and blue of every pixel; the tint's alpha plays no part.
void tintPixels(const Surface& surface, const Colour& tint);

/// How many pixels a glow reaches from an edge, at so many pixels to the stage unit.
int glowReach(const Glow& glow, double scale);

/// Turns an alpha surface that holds what glows, `reach` pixels clear of its edges, into the glow's strength.
void blurIntoGlow(const Surface& surface, const Glow& glow, int reach);

} // namespace tw

#pragma once

#include "artwork/vessel/Segment.h"

namespace tw {

/// Drops that leap from a point, about `rate` of them a frame. All have fallen when the span ends.
void splash(const Segment& segment, Span span, const Way& source, const std::string& picture, double rate);

/// Pictures that swell and fade at a point, one after another: ripples, puffs of dust.
void swell(const Segment& segment, Span span, const Way& source, const std::string& picture, Depth depth);

/// Grains that fall from a spout onto the surface around a spot. None is in the air on a frame of `pauses`.
void rain(const Segment& segment, Span span, Point spout, Point share, const std::vector<Layer>& grains, double spread);

} // namespace tw

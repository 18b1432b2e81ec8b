#pragma once

#include "platform/desktop/Surface.h"

#include <vector>

namespace tw {

/// Fills a colour surface with another, bilinearly, and clears the rest of it; `placement` leads from the source's
/// pixels to the target's.
/// Cairo gives the same picture, but takes about five times as long over a turned one.
void resample(const Surface& source, const Matrix& placement, const Surface& target);

/// Blends what `resample` would give a sprite over a colour surface, as Cairo paints one, without the sprite: the
/// sprite lies at `sprite` on the target, and only its pixels within `area` are drawn. Given `written`, adds to it the
/// part of each row that it may have changed.
void resampleOver(const Surface& source, const Matrix& placement, const PixelBox& sprite, const Surface& target,
                  const PixelBox& area, std::vector<PixelBox>* written = nullptr);

/// Blends a colour sprite over a colour surface without alpha, as Cairo paints one with that alpha, eight pixels at a
/// time where the processor can, or copies it if neither it nor the alpha lets anything through: the sprite lies at
/// `at` on the target, and only its pixels within `area` are drawn.
void paintOver(const Surface& sprite, const PixelBox& at, const Surface& target, const PixelBox& area,
               double alpha = 1);

} // namespace tw

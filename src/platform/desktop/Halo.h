#pragma once

#include "platform/desktop/DrawItem.h"

#include <array>
#include <map>
#include <optional>

namespace tw {

/// A glow's blurred outline, made once and then moved with its item, or stretched while the item swells and shrinks.
/// Blurring costs far more than drawing.
struct Halo {
    /// The glow's colour at its strength.
    Surface glow;
    /// Where it lay on the display when it was made.
    PixelBox box;
    /// The glowing item's transform then, and those of its pieces, depth first.
    Matrix pose;
    std::vector<Matrix> pieces;
    /// Resampled for poses of its item that come again as it swells and shrinks, up to a budget.
    std::map<std::array<double, 6>, Sprite> stretched = {};
    std::size_t stretchedBytes = 0;

    /// The halo resampled for a placement from `placementOf`, over a box of the display.
    Sprite stretchedOver(const Matrix& placement, const PixelBox& over);
};

/// The transforms of a glowing item's pieces, depth first.
std::vector<Matrix> piecesOf(const DrawItem& glowing);

/// Whether a glow's halo still outlines it: its pieces show what they showed before and lie where they lay when the
/// halo was made, relative to the glowing item.
bool outlines(const Halo& halo, const DrawItem& before, const DrawItem& now);

/// From display pixels of the glowing item now to the halo's own, if the item is near enough to its pose then for the
/// stretch not to show, and the halo holds all that the display shows of the glow, which reaches so many pixels.
std::optional<Matrix> placementOf(const Halo& halo, const DrawItem& glowing, int reach, const PixelBox& display);

} // namespace tw

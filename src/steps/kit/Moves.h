#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Style.h"

// Beats that bring things onto the table and take them away. Each is over when the thing has arrived.
namespace tw::kit {

inline constexpr double slideSeconds = 0.5;

Beat animate(Part part, double seconds, Tween to);
Beat slide(Part part, Point to, double seconds = slideSeconds);
Beat slideX(Part part, double x, double seconds = slideSeconds);
/// A vessel's elastic entrance, in one second.
Beat bounceIn(Part part, Point to);
/// Shows the part at x 1500 and slides it to where the scene placed it.
Beat enter(Part part);
/// Shows the part there at once, upright and opaque, whatever has become of it.
Beat showAt(Part part, Spot spot);
/// Fades the parts out together, and hides them.
Beat fadeOut(std::vector<Part> parts);

/// Behind the blocker, fades the used items out and then runs the slides that bring the next ones, one after another.
Beat batchChange(std::vector<Part> used, std::vector<Beat> slides, std::optional<Batch> insteadOfStyle = {});

} // namespace tw::kit

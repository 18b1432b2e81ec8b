#pragma once

#include "platform/desktop/PixelBox.h"
#include "stage/Colour.h"

#include <cstdint>
#include <memory>
#include <span>

// Cairo's own declarations, repeated so that those who only use the painter need not see its header.
using cairo_t = struct _cairo;                 // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface; // NOLINT(bugprone-reserved-identifier)

namespace tw {

/// Pixels for Cairo to draw on or with.
using Surface = std::shared_ptr<cairo_surface_t>;
/// A Cairo drawing context.
using Pen = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

enum class Channels { Colour, ColourAndAlpha, Alpha };

/// A cleared surface.
Surface makeSurface(int width, int height, Channels channels = Channels::ColourAndAlpha);
/// A surface whose pixels are left as they come, for one that is about to be filled whole.
Surface makeUnclearedSurface(int width, int height, Channels channels = Channels::ColourAndAlpha);
/// A surface over someone else's 0x00RRGGBB pixels.
Surface wrapPixels(void* pixels, int width, int height, int bytesPerRow);
/// Whether `wrapPixels` made this surface over those very pixels.
bool wraps(const Surface& surface, const void* pixels, int width, int height, int bytesPerRow);
/// The whole of a surface, from (0, 0).
PixelBox boxOf(const Surface& surface);
/// The pixels of a colour surface from `makeSurface`, row by row. Cairo caches nothing of these, so they may be
/// changed.
std::span<std::uint32_t> pixelsOf(const Surface& surface);

Pen penFor(const Surface& surface);
void transform(cairo_t* pen, const Matrix& matrix);
void setColour(cairo_t* pen, const Colour& colour);
void clipTo(cairo_t* pen, const PixelBox& box);

/// Saves a pen's state, and restores it at the end of the scope.
class PenState {
public:
    explicit PenState(cairo_t* pen);
    PenState(const PenState&) = delete;
    PenState& operator=(const PenState&) = delete;
    ~PenState();

private:
    cairo_t* pen_;
};

} // namespace tw

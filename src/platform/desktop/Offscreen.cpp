/*
 * Paints a stage into memory, to be saved as a PNG or read by the pixel.
 */
#include "platform/desktop/Offscreen.h"

#include <cairo.h>

namespace tw {

bool Offscreen::savePng(const Stage& stage, const std::string& file) {
    paint(stage);
    return cairo_surface_write_to_png(surface_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::uint32_t Offscreen::pixel(int x, int y) const {
    // The mask drops the top byte.
    return pixelsOf(surface_)[y * boxOf(surface_).width() + x] & 0xFFFFFF;
}

} // namespace tw

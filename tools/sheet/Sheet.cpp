/*
 * Draws scaled pictures with captions onto one colour surface and writes it out as a PNG. The page
 * gets its full size at construction, and each put paints straight onto it, so a save holds
 * whatever has been put so far.
 */
#include "sheet/Sheet.h"

#include <cairo.h>

#include <cstdlib>
#include <stdexcept>

namespace tw {
namespace {

constexpr int gap = 4;
constexpr double captionSize = 13;

} // namespace

// The number of rows is rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. Columns must
// not be 0.
Sheet::Sheet(int cells, int columns, int cellWidth, int cellHeight)
    : columns_(columns), cellWidth_(cellWidth), cellHeight_(cellHeight),
      page_(makeSurface(columns * (cellWidth + gap), (cells + columns - 1) / columns * (cellHeight + gap),
                        Channels::Colour)) {}

void Sheet::put(int cell, const Surface& picture, const std::string& caption) {
    const Pen pen = penFor(page_);
    const auto [row, column] = std::div(cell, columns_);
    cairo_translate(pen.get(), column * (cellWidth_ + gap), row * (cellHeight_ + gap));
    {
        // The scale has to end with this block, or it would stretch the caption too.
        const PenState state(pen.get());
        const PixelBox box = boxOf(picture);
        cairo_scale(pen.get(), 1.0 * cellWidth_ / box.width(), 1.0 * cellHeight_ / box.height());
        cairo_set_source_surface(pen.get(), picture.get(), 0, 0);
        cairo_paint(pen.get());
    }
    cairo_set_font_size(pen.get(), captionSize);
    cairo_move_to(pen.get(), gap, cellHeight_ - gap);
    cairo_text_path(pen.get(), caption.c_str());
    setColour(pen.get(), Colour::rgb(0x000000));
    cairo_set_line_width(pen.get(), 3);
    // Keeps the path for the white fill, which covers the inner half of the black outline.
    cairo_stroke_preserve(pen.get());
    setColour(pen.get(), Colour::rgb(0xFFFFFF));
    cairo_fill(pen.get());
}

void Sheet::save(const std::string& file) const {
    if (cairo_surface_write_to_png(page_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

} // namespace tw

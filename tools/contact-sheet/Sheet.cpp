/*
 * Draws scaled screenshots into a grid on one Cairo surface, which `save` writes as a PNG. Each
 * `put` finds its cell from the column and row alone, so the order of calls doesn't matter.
 */
#include "Sheet.h"

#include <cairo.h>

#include <stdexcept>

namespace tw {
namespace {

constexpr int gap = 4;
constexpr double captionSize = 13;

} // namespace

// `cell_` must stay declared before `page_`, whose size is worked out from the cell's height.
Sheet::Sheet(int columns, int rows, int cellWidth)
    : cell_{static_cast<double>(cellWidth), static_cast<double>(cellWidth) * stageHeight / stageWidth},
      page_(makeSurface(columns * (cellWidth + gap), rows * (static_cast<int>(cell_.height) + gap), Channels::Colour)) {
}

void Sheet::put(int column, int row, const Surface& screen, const std::string& caption) {
    const Pen pen = penFor(page_);
    // Cells of 400 pixels with a gap of 4 put column 2 at 808. The height is cut to whole pixels
    // as in the constructor, so the rows fit the page.
    cairo_translate(pen.get(), column * (cell_.width + gap), row * (static_cast<int>(cell_.height) + gap));
    {
        const PenState state(pen.get());
        cairo_scale(pen.get(), cell_.width / stageWidth, cell_.height / stageHeight);
        cairo_set_source_surface(pen.get(), screen.get(), 0, 0);
        cairo_paint(pen.get());
    }
    cairo_set_font_size(pen.get(), captionSize);
    cairo_move_to(pen.get(), gap, cell_.height - gap);
    cairo_text_path(pen.get(), caption.c_str());
    // A black outline under the white letters keeps the caption legible on light and dark
    // pictures.
    setColour(pen.get(), Colour::rgb(0x000000));
    cairo_set_line_width(pen.get(), 3);
    cairo_stroke_preserve(pen.get());
    setColour(pen.get(), Colour::rgb(0xFFFFFF));
    cairo_fill(pen.get());
}

void Sheet::save(const std::string& file) const {
    if (cairo_surface_write_to_png(page_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

} // namespace tw

/*
 * Resolves each subject to picture names, gives every name a cell, and draws the cells on one PNG.
 * Composing and rasterising run in parallel, each task writing to its own cell alone. Cells left
 * without a raster are reported and removed before layout, because layout and drawing use the
 * raster unchecked. Layout comes before the surface is made, since it yields the sheet's height as
 * well as the positions.
 */
#include "PropSheet.h"

#include "Parallel.h"
#include "Raster.h"

#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>

namespace tw::baker {
namespace {

constexpr double sheetWidth = 1800;
// Two of the largest fit in a row: 18 + 870 + 18 + 870 = 1776, within the sheet's 1800.
constexpr double largestPicture = 870;
constexpr double gap = 18;
constexpr double captionHeight = 22;
// An estimate for the font size set below; layout has no canvas to measure text with.
constexpr double letterWidth = 7.5;

// Without a raster, error holds the reason. x and y are the top left corner of the caption, not of
// the picture under it.
struct Cell {
    PropName name;
    Drawing drawing;
    std::optional<Raster> raster;
    std::string error;
    double x = 0, y = 0, zoom = 1;
};

std::vector<PropName> picturesFor(const PropLibrary& library, const std::string& subject) {
    std::vector<PropName> pictures;
    std::string path = subject;
    if (path.ends_with('/')) {
        path.pop_back();
    }
    for (const auto& [prop, file] : library.files()) {
        // The slash put before both sides makes whole folder names match: "food" finds ".../food"
        // but not ".../seafood".
        if (file.string().ends_with(path) || ('/' + file.parent_path().string()).ends_with('/' + path)) {
            std::ranges::copy(library.picturesOf(prop), std::back_inserter(pictures));
        }
    }
    if (!pictures.empty()) {
        return pictures;
    }
    const auto name = PropName::parse(subject);
    if (!name.part.empty()) {
        return {name};
    }
    // Each part is listed again for its variants, so only the untinted entries are used, which
    // takes each part once.
    for (const auto& picture : library.picturesOf(name.prop)) {
        if (picture.tints.empty()) {
            pictures.push_back(name.withPart(picture.part));
        }
    }
    return pictures;
}

/// Places the cells in rows and returns the sheet's height.
double layOut(std::vector<Cell>& cells) {
    double x = gap;
    double y = gap;
    double rowHeight = 0;
    for (auto& cell : cells) {
        // Shrinks but never enlarges: a picture 1740 units wide gets 0.5, one of 300 stays at 1.
        cell.zoom = std::min(1.0, largestPicture / std::max(cell.raster->width(), cell.raster->height()));
        const double width =
            std::max(cell.raster->width() * cell.zoom, letterWidth * static_cast<double>(cell.name.text().size()));
        if (x + width > sheetWidth) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += width + gap;
        rowHeight = std::max(rowHeight, cell.raster->height() * cell.zoom + captionHeight);
    }
    // The last row is not yet in y. With no cells this is 18 + 0 + 18 = 36, so there is still a
    // sheet to write.
    return y + rowHeight + gap;
}

void drawDot(cairo_t* canvas, double x, double y) {
    cairo_arc(canvas, x, y, 2.5, 0, 2 * std::numbers::pi);
    cairo_fill(canvas);
}

void drawCell(cairo_t* canvas, const Cell& cell) {
    cairo_save(canvas);
    cairo_set_source_rgb(canvas, 0.45, 0.25, 0.12);
    cairo_move_to(canvas, cell.x, cell.y + captionHeight - 8);
    cairo_show_text(canvas, cell.name.text().c_str());
    // The text leaves a current point at its end, from which the first dot's arc would otherwise
    // draw a line.
    cairo_new_path(canvas);
    cairo_translate(canvas, cell.x, cell.y + captionHeight);
    cairo_scale(canvas, cell.zoom, cell.zoom);

    cairo_save(canvas);
    // The surface holds scale pixels per stage unit, so this brings it back to stage units. The
    // inner save and restore keep that from the dots.
    cairo_scale(canvas, 1 / cell.drawing.scale, 1 / cell.drawing.scale);
    cairo_set_source_surface(canvas, cell.raster->surface(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);

    // Moves the origin from the trimmed corner to the drawing's own zero point: with a left of
    // -50, it lies 50 units right of the picture's edge.
    cairo_translate(canvas, -cell.raster->left(), -cell.raster->top());
    cairo_set_source_rgba(canvas, 0, 0, 1, 0.6);
    drawDot(canvas, 0, 0);
    cairo_set_source_rgba(canvas, 1, 0, 1, 0.8);
    for (const auto& [name, numbers] : cell.drawing.anchors) {
        // Two numbers are a point. A "base" may hold just a height, which is marked at x = 0.
        if (numbers.size() == 2 || name == "base") {
            drawDot(canvas, numbers.size() == 2 ? numbers.front() : 0, numbers.back());
        }
    }
    cairo_restore(canvas);
}

} // namespace

bool writePropSheet(const PropLibrary& library, const std::vector<std::string>& subjects, const std::string& png) {
    std::vector<Cell> cells;
    for (const auto& subject : subjects) {
        for (auto& name : picturesFor(library, subject)) {
            cells.emplace_back().name = std::move(name);
        }
    }
    // The vector no longer grows here, so the references to its cells stay valid.
    inParallel(cells.size(), [&](std::size_t index) {
        Cell& cell = cells[index];
        try {
            cell.drawing = library.compose(cell.name);
            cell.raster.emplace(cell.drawing);
        } catch (const std::exception& error) {
            cell.error = error.what();
        }
    });
    for (const auto& cell : cells) {
        if (!cell.raster) {
            std::cerr << cell.name.text() << ": " << cell.error << '\n';
        }
    }
    const auto failures = std::erase_if(cells, [](const Cell& cell) { return !cell.raster; });

    const Surface sheet = makeSurface(static_cast<int>(sheetWidth), static_cast<int>(std::ceil(layOut(cells))));
    const Canvas canvas = makeCanvas(sheet);
    cairo_set_source_rgb(canvas.get(), 0.98, 0.89, 0.76);
    cairo_paint(canvas.get());
    cairo_set_font_size(canvas.get(), 14);
    for (const auto& cell : cells) {
        drawCell(canvas.get(), cell);
    }
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + png);
    }
    return failures == 0;
}

} // namespace tw::baker

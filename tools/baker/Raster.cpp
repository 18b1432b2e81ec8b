/*
 * Renders a composed SVG with librsvg into a cairo surface, trims it to its painted box, and
 * exports it as WebP or as a coarse text grid. Raster's constructor does the rendering and
 * trimming; the exports only read the result and rely on it having at least one pixel, which the
 * constructor ensures by throwing when nothing is painted. Pixels are 32-bit words with alpha in
 * the top byte. Their colours are premultiplied in the surface and turned straight for the
 * encoder, which takes them that way.
 */
#include "Raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace tw::baker {
namespace {

constexpr std::uint32_t faintestKept = 2;   // Alpha; blurs trail off below it.
constexpr std::uint32_t faintestSolid = 24; // Alpha that still takes a touch.
// In stage units. Past 48 * 8 = 384 units the count of cells stays at its cap and the cells grow
// instead.
constexpr double cellSize = 8;
constexpr int mostCells = 48;
constexpr float quality = 74;
/// Enough levels of alpha for an outline's edge. Soft pictures, which are baked smaller, keep them all.
constexpr int edgeAlphaQuality = 74;

// The span borrows the surface's memory and must not outlive it. The flush completes pending
// drawing before the bytes are read. Rows follow each other without padding, as cairo aligns them
// to four bytes and a pixel has four.
std::span<const std::uint32_t> pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    return {static_cast<const std::uint32_t*>(static_cast<void*>(cairo_image_surface_get_data(surface))),
            static_cast<std::size_t>(count)};
}

/// Calls visit(x, y) for each pixel that is at least that opaque.
template <class Visit>
void forPainted(cairo_surface_t* surface, std::uint32_t alpha, const Visit& visit) {
    const int width = cairo_image_surface_get_width(surface);
    int index = 0;
    for (const std::uint32_t pixel : pixelsOf(surface)) {
        if (pixel >> 24 >= alpha) {
            visit(index % width, index / width);
        }
        ++index;
    }
}

Surface render(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, drawing.width * drawing.scale, drawing.height * drawing.scale};
    Surface surface =
        makeSurface(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    GError* error = nullptr;
    const auto* bytes = static_cast<const guint8*>(static_cast<const void*>(drawing.svg.data()));
    // A failure to parse and a failure to draw both end up in error. The temporary canvas is gone
    // by the end of the drawing statement.
    if (RsvgHandle* handle = rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error)) {
        rsvg_handle_render_document(handle, makeCanvas(surface).get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error != nullptr) {
        // Copied first, because freeing the error frees its text too.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return surface;
}

// Undoes the premultiplication, rounding to nearest: a channel of 64 under alpha 128 becomes (64 *
// 255 + 64) / 128 = 128. At alpha 255 both forms are equal, and at 0 there is nothing to divide
// by. The cap keeps a channel from spilling into the next one's bits.
std::uint32_t withStraightAlpha(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    std::uint32_t result = alpha << 24;
    for (const int shift : {16, 8, 0}) {
        result |= std::min(255U, (((pixel >> shift) & 0xFFU) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

/// Premultiplied red, green and blue, and how much of the pixel is painted.
using Cell = std::array<float, 4>;

/// A picture's cells at one of a pyramid's sizes.
struct Level {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y * width + x)]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y * width + x)]; }
};

/// Each cell the sum of four, weighing at most one.
Level halved(const Level& fine) {
    // Rounds up, so an odd last column or row gets a coarse cell of its own: a width of 5 gives 3.
    Level coarse{(fine.width + 1) / 2, (fine.height + 1) / 2, {}};
    coarse.cells.resize(static_cast<std::size_t>(coarse.width * coarse.height));
    for (int y = 0; y < fine.height; ++y) {
        for (int x = 0; x < fine.width; ++x) {
            Cell& sum = coarse.at(x / 2, y / 2);
            std::ranges::transform(sum, fine.at(x, y), sum.begin(), std::plus<>());
        }
    }
    for (Cell& cell : coarse.cells) {
        // Four whole pixels sum to a weight of 4 and are averaged back to 1. One whole pixel among
        // three clear ones already weighs 1 and keeps its colour undiluted. Lighter cells stay
        // below 1, which marks what they still lack.
        if (cell[3] > 1) {
            const float share = 1 / cell[3];
            std::ranges::transform(cell, cell.begin(), [&](float value) { return value * share; });
        }
    }
    return coarse;
}

/// The two pixels of a coarser level along one side that a finer pixel's centre lies between, and how far it is from
/// the first.
struct Neighbours {
    int first;
    int second;
    float beyondFirst;
};

Neighbours neighboursOf(int fine, int coarseSize) {
    // Pixel 5 has its centre at 5.5, or 2.75 in coarser pixels, which is 2.25 counted from centre
    // to centre: cells 2 and 3, a quarter of the way along. The clamp makes pixels at the border
    // use the outermost cell alone.
    const float at = std::clamp((static_cast<float>(fine) - 0.5F) / 2, 0.0F, static_cast<float>(coarseSize - 1));
    const int first = static_cast<int>(at);
    return {first, std::min(first + 1, coarseSize - 1), at - static_cast<float>(first)};
}

/// The coarser level, interpolated at the centre of a finer pixel.
Cell between(const Level& coarse, int fineX, int fineY) {
    const Neighbours across = neighboursOf(fineX, coarse.width);
    const Neighbours down = neighboursOf(fineY, coarse.height);
    Cell cell{};
    for (std::size_t channel = 0; channel < cell.size(); ++channel) {
        const auto row = [&](int y) {
            return coarse.at(across.first, y)[channel] * (1 - across.beyondFirst) +
                   coarse.at(across.second, y)[channel] * across.beyondFirst;
        };
        cell[channel] = row(down.first) * (1 - down.beyondFirst) + row(down.second) * down.beyondFirst;
    }
    return cell;
}

/// Gives each clear pixel the colour of the paint around it, smoothly. The lossy encoder then spends nothing on edges
/// between paint and the black under clear pixels, which nobody sees, and leaves no dark fringe on the edges seen.
void colourClearPixels(std::span<std::uint32_t> pixels, int width, int height) {
    if (std::ranges::none_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0; })) {
        return; // A backdrop.
    }
    // The pixels must have straight alpha here, since the colours are weighted by it now: red 200
    // at alpha 51 counts as 40 with weight 0.2. Clear pixels weigh nothing, so their black does
    // not darken the mix.
    std::vector<Level> pyramid(1, Level{width, height, {}});
    std::ranges::transform(pixels, std::back_inserter(pyramid[0].cells), [](std::uint32_t pixel) {
        const float painted = static_cast<float>(pixel >> 24) / 255;
        return Cell{painted * static_cast<float>((pixel >> 16) & 0xFFU),
                    painted * static_cast<float>((pixel >> 8) & 0xFFU), painted * static_cast<float>(pixel & 0xFFU),
                    painted};
    });
    // Ends at a single cell that has gathered all the paint, for instance 5x3, 3x2, 2x1, 1x1. Even
    // a clear pixel far from any paint thus finds a colour.
    while (pyramid.back().width > 1 || pyramid.back().height > 1) {
        pyramid.push_back(halved(pyramid.back()));
    }
    // From the top down, each level takes what it lacks of a whole pixel from the one above.
    for (std::size_t level = pyramid.size() - 1; level-- > 0;) {
        // Starts below the topmost level, which has none above it. The level above has been filled
        // by the time it is read.
        Level& fine = pyramid[level];
        for (int y = 0; y < fine.height; ++y) {
            for (int x = 0; x < fine.width; ++x) {
                Cell& cell = fine.at(x, y);
                const Cell above = between(pyramid[level + 1], x, y);
                if (cell[3] >= 1 || above[3] <= 0) {
                    continue;
                }
                // Tops the weight up to one: a cell of 0.25 under one of 0.5 gets a share of 1.5,
                // which adds 0.75.
                const float share = (1 - cell[3]) / above[3];
                for (std::size_t channel = 0; channel < cell.size(); ++channel) {
                    cell[channel] += above[channel] * share;
                }
            }
        }
    }
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Cell& cell = pyramid[0].cells[index];
        // Painted pixels keep their exact values; the pyramid's result is used for clear ones
        // alone.
        if (pixels[index] >> 24 != 0 || cell[3] <= 0) {
            continue;
        }
        const auto channel = [&](std::size_t at, int shift) {
            return static_cast<std::uint32_t>(std::clamp(cell[at] / cell[3] + 0.5F, 0.0F, 255.0F)) << shift;
        };
        // Alpha stays 0, so the pixel remains invisible and only its hidden colour changes.
        pixels[index] = channel(0, 16) | channel(1, 8) | channel(2, 0);
    }
}

} // namespace

// A new image surface starts fully transparent, which both rendering and trimming build on.
Surface makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// The context holds its own reference to the surface, so the two may be released in either order.
Canvas makeCanvas(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

Raster::Raster(const Drawing& drawing) : surface_(render(drawing)), scale_(drawing.scale) {
    // The box starts inside out, so the first painted pixel sets all four sides. If there is none,
    // right keeps its -1.
    int left = pixelsAcross();
    int top = pixelsDown();
    int right = -1;
    int bottom = -1;
    forPainted(surface(), faintestKept, [&](int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    });
    if (right < 0) {
        throw std::runtime_error("it draws nothing inside its viewBox");
    }
    // Both ends are inclusive: columns 10 to 19 are 10 pixels.
    Surface trimmed = makeSurface(right - left + 1, bottom - top + 1);
    const Canvas canvas = makeCanvas(trimmed);
    cairo_set_source_surface(canvas.get(), surface(), -left, -top);
    cairo_paint(canvas.get());
    surface_ = std::move(trimmed);
    // From pixels back to stage units: column 30 at scale 2 in a view box starting at -50 gives
    // -35.
    left_ = drawing.left + left / scale_;
    top_ = drawing.top + top / scale_;
}

// Works on a copy of the pixels, so the surface stays premultiplied. Alpha is made straight before
// the clear pixels are coloured, as that step expects.
std::string Raster::webp() const {
    std::vector<std::uint32_t> pixels;
    std::ranges::transform(pixelsOf(surface()), std::back_inserter(pixels), withStraightAlpha);
    colourClearPixels(pixels, pixelsAcross(), pixelsDown());

    WebPConfig config;
    WebPPicture picture;
    // The preset fills in the whole configuration, so it has to come before the settings below.
    if (WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality) == 0 || WebPPictureInit(&picture) == 0) {
        throw std::runtime_error("the WebP library does not match its headers");
    }
    config.method = 6;
    config.alpha_quality = scale_ > 1 ? edgeAlphaQuality : 100;
    config.use_sharp_yuv = 1; // Keeps coloured outlines crisp.
    config.alpha_filtering = 0;
    // Makes the encoder read the argb pixels rather than YUV planes. The stride counts pixels, not
    // bytes.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = pixelsAcross();
    picture.height = pixelsDown();
    // Only lent: the vector keeps owning the pixels, and WebPPictureFree releases just what the
    // library allocated.
    picture.argb = pixels.data();

    std::string file;
    picture.custom_ptr = &file;
    // Called with one chunk of the file after another; returning 1 lets the encoder go on. It has
    // to be a plain function pointer, so the string reaches it through custom_ptr.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* target) {
        static_cast<std::string*>(target->custom_ptr)->append(data, data + size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    if (!encoded) {
        throw std::runtime_error("it cannot be encoded as WebP");
    }
    return file;
}

// A picture of 100 by 60 units gets 13 columns and 8 rows. Their 104 cells fill 26 digits; a last
// group of fewer than four cells would still get a digit.
std::string Raster::silhouette() const {
    const auto cellsAlong = [](double length) {
        return std::min(mostCells, static_cast<int>(std::ceil(length / cellSize)));
    };
    const int columns = cellsAlong(width());
    const int rows = cellsAlong(height());
    const int across = pixelsAcross();
    const int down = pixelsDown();
    std::vector<unsigned> digits(static_cast<std::size_t>(columns * rows + 3) / 4);
    forPainted(surface(), faintestSolid, [&](int x, int y) {
        // The division by down must come before the multiplication by columns, to give a whole
        // row. At 200x120 pixels and 13x8 cells, pixel (100, 60) is in row 4, column 6, so cell
        // 58: digit 14, bit 2. The first cell of each four is the lowest bit.
        const auto cell = static_cast<std::size_t>(y * rows / down * columns + x * columns / across);
        digits[cell / 4] |= 1U << (cell % 4);
    });
    std::string text = std::to_string(columns) + ' ' + std::to_string(rows) + ' ';
    for (const unsigned digit : digits) {
        text += "0123456789abcdef"[digit];
    }
    return text;
}

} // namespace tw::baker

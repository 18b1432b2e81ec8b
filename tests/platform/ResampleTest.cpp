#include "platform/desktop/Resample.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tw {
namespace {

/// What of a picture is painted: all within a clear border; that with patches cleared, as the gaps between a puppet's
/// limbs are; a diamond, clear in the corners, as a turned limb's picture is; all of it, out to its very edges, as
/// most pictures are once baked; or out to its bottom edge alone.
enum class Shape { whole, holes, diamond, edgeToEdge, toBottom };

/// Opaque noise, so that a pixel taken from the wrong place or an edge cut wrong shows.
Surface speckled(int width, int height, Shape shape = Shape::whole) {
    Surface surface = makeSurface(width, height);
    const auto pixels = pixelsOf(surface);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525 + 1013904223;
            const bool border = shape != Shape::edgeToEdge &&
                                (x == 0 || y == 0 || x == width - 1 || (y == height - 1 && shape != Shape::toBottom));
            const bool hole = shape == Shape::holes && (x / 5 + y / 4) % 3 == 0;
            const bool corner = shape == Shape::diamond &&
                                std::abs(2 * x - width) * height + std::abs(2 * y - height) * width > width * height;
            pixels[static_cast<std::size_t>(y * width + x)] = border || hole || corner ? 0 : 0xFF000000 | state >> 8;
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Surface byCairo(const Surface& source, const Matrix& placement, int width, int height) {
    Surface target = makeSurface(width, height);
    const Pen pen = penFor(target);
    transform(pen.get(), placement);
    cairo_set_source_surface(pen.get(), source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(pen.get());
    cairo_surface_flush(target.get());
    return target;
}

int worstDifference(const Surface& one, const Surface& other) {
    int worst = 0;
    const auto a = pixelsOf(one);
    const auto b = pixelsOf(other);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (const int shift : {0, 8, 16, 24})
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)));
    }
    return worst;
}

struct Placement {
    const char* what;
    Matrix matrix;
};

/// Where a picture of about 37 × 23 pixels can land in a sprite of 80 × 60.
std::vector<Placement> placements() {
    const auto turned = [](double degrees, double scaleX, double scaleY, double x, double y) {
        const double angle = degrees * std::numbers::pi / 180;
        return Matrix{scaleX * std::cos(angle),
                      scaleX * std::sin(angle),
                      -scaleY * std::sin(angle),
                      scaleY * std::cos(angle),
                      x,
                      y};
    };
    return {
        {"slightly turned", turned(2, 1, 1, 10.3, 6.7)},
        {"turned far, larger", turned(137, 1.7, 1.3, 60.5, 40.25)},
        {"mirrored", turned(0, -1, 1, 50.6, 10)},
        {"upside down, smaller", turned(180, 0.6, 0.45, 40, 30)},
        {"a quarter turn", turned(90, 1, 1, 30, 5)},
        {"hanging over every edge", turned(30, 3, 3, 20, -20)},
        {"wholly off the target", turned(45, 1, 1, -200, 10)},
    };
}

TEST(ResampleTest, MatchesCairoWhereverTheSourceLands) {
    for (const Shape shape : {Shape::whole, Shape::holes, Shape::diamond, Shape::edgeToEdge, Shape::toBottom}) {
        const Surface source = speckled(37, 23, shape);
        for (const auto& [what, placement] : placements()) {
            constexpr int width = 80;
            constexpr int height = 60;
            // A sprite's surface comes uncleared: whatever it held must not show through.
            const Surface ours = makeUnclearedSurface(width, height);
            std::ranges::fill(pixelsOf(ours), 0xFF00FF00);
            resample(source, placement, ours);
            cairo_surface_mark_dirty(ours.get());
            // Cairo weighs neighbours with fewer bits.
            EXPECT_LE(worstDifference(ours, byCairo(source, placement, width, height)), 4)
                << what << ", shape " << static_cast<int>(shape);
        }
    }
}

TEST(ResampleTest, BlendsOverAFrameAsCairoPaintsTheSprite) {
    // A frame of noise, a row wider than its pixels, so that a channel blended wrong or a pixel out of place shows.
    const auto noise = [](int width, int height) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width + 3) * height);
        std::uint32_t state = 99;
        for (std::uint32_t& pixel : pixels)
            pixel = (state = state * 1664525 + 1013904223);
        return pixels;
    };
    constexpr int width = 100;
    constexpr int height = 90;
    const auto frameOf = [](std::vector<std::uint32_t>& pixels) {
        return wrapPixels(pixels.data(), width, height, (width + 3) * 4);
    };
    const PixelBox sprite{-10, 20, 70, 80};
    const Surface source = speckled(37, 23, Shape::holes);
    // Translucent speckles too, as a soft edge gives.
    for (std::uint32_t& pixel : pixelsOf(source))
        pixel = pixel % 3 == 0 ? (pixel >> 1) & 0x7F7F7F7F : pixel;
    for (const auto& [what, placement] : placements()) {
        for (const PixelBox area : {PixelBox{0, 0, width, height}, PixelBox{3, 25, 41, 62}, PixelBox{50, 0, 60, 90}}) {
            std::vector<std::uint32_t> expected = noise(width, height);
            std::vector<std::uint32_t> resampled = expected;
            std::vector<std::uint32_t> painted = expected;
            const Surface made = makeUnclearedSurface(sprite.width(), sprite.height());
            resample(source, placement, made);
            {
                const Pen pen = penFor(frameOf(expected));
                clipTo(pen.get(), area);
                cairo_set_source_surface(pen.get(), made.get(), sprite.left, sprite.top);
                cairo_paint(pen.get());
            }
            resampleOver(source, placement, sprite, frameOf(resampled), area);
            paintOver(made, sprite, frameOf(painted), area);
            EXPECT_EQ(resampled, expected) << what << ", within " << area.left << ", " << area.top;
            EXPECT_EQ(painted, expected) << what << ", within " << area.left << ", " << area.top;

            // A sprite without alpha, such as a backdrop, is copied.
            const Surface opaque = makeSurface(sprite.width(), sprite.height(), Channels::Colour);
            std::ranges::copy(pixelsOf(made), pixelsOf(opaque).begin());
            {
                const Pen pen = penFor(frameOf(expected));
                clipTo(pen.get(), area);
                cairo_set_source_surface(pen.get(), opaque.get(), sprite.left, sprite.top);
                cairo_paint(pen.get());
            }
            paintOver(opaque, sprite, frameOf(painted), area);
            EXPECT_EQ(painted, expected) << what << ", opaque, within " << area.left << ", " << area.top;

            // And over a layer's colour and alpha, as a group's.
            const auto layerOf = [](std::vector<std::uint32_t>& pixels) {
                return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, (width + 3) * 4),
                               cairo_surface_destroy);
            };
            expected = painted = noise(width, height);
            {
                const Pen pen = penFor(layerOf(expected));
                clipTo(pen.get(), area);
                cairo_set_source_surface(pen.get(), made.get(), sprite.left, sprite.top);
                cairo_paint(pen.get());
            }
            paintOver(made, sprite, layerOf(painted), area);
            EXPECT_EQ(painted, expected) << what << ", over a layer, within " << area.left << ", " << area.top;
        }
    }
}

TEST(ResampleTest, GroupsOfPixelsComeOutAsPixelsOneByOne) {
    // Soft edges, so that every channel's rounding counts.
    const Surface source = speckled(37, 23, Shape::holes);
    for (std::uint32_t& pixel : pixelsOf(source))
        pixel = pixel % 3 == 0 ? (pixel >> 1) & 0x7F7F7F7F : pixel;
    cairo_surface_mark_dirty(source.get());
    constexpr int width = 80;
    constexpr int height = 60;
    const PixelBox sprite{0, 0, width, height};
    for (const auto& [what, placement] : placements()) {
        // Over clear pixels, blending gives the resampled pixel itself.
        std::vector<std::uint32_t> grouped(static_cast<std::size_t>(width) * height);
        std::vector<std::uint32_t> single = grouped;
        resampleOver(source, placement, sprite, wrapPixels(grouped.data(), width, height, width * 4), sprite);
        // A column a time leaves no group to fill.
        for (int column = 0; column < width; ++column) {
            resampleOver(source, placement, sprite, wrapPixels(single.data(), width, height, width * 4),
                         PixelBox{column, 0, column + 1, height});
        }
        EXPECT_EQ(grouped, single) << what;
    }
}

TEST(ResampleTest, FadesASpriteOverAFrameAsCairoPaintsItWithAlpha) {
    constexpr int width = 60;
    constexpr int height = 40;
    std::vector<std::uint32_t> noise(static_cast<std::size_t>(width) * height);
    std::uint32_t state = 7;
    for (std::uint32_t& pixel : noise)
        pixel = (state = state * 1664525 + 1013904223);
    const auto frameOf = [](std::vector<std::uint32_t>& pixels) {
        return wrapPixels(pixels.data(), width, height, width * 4);
    };
    // Soft edges and clear gaps, and a sprite without alpha, whose pixels' top bytes Cairo ignores.
    const Surface translucent = speckled(45, 30, Shape::holes);
    for (std::uint32_t& pixel : pixelsOf(translucent))
        pixel = pixel % 3 == 0 ? (pixel >> 1) & 0x7F7F7F7F : pixel;
    const Surface opaque = makeSurface(45, 30, Channels::Colour);
    std::ranges::copy(pixelsOf(speckled(45, 30)), pixelsOf(opaque).begin());
    for (std::uint32_t& pixel : pixelsOf(opaque))
        pixel ^= (pixel & 0xFF) << 24;
    const PixelBox sprite{-5, 4, 40, 34};
    // Every strength of Cairo's mask, with the alphas on either side of each step between two.
    std::vector<double> alphas;
    for (int step = 0; step <= 256; ++step) {
        for (const double off : {-1e-6, 0.0, 1e-6})
            alphas.push_back(std::clamp(step * 256 / 65535.0 + off, 0.0, 1.0));
    }
    for (const Surface& picture : {translucent, opaque}) {
        cairo_surface_mark_dirty(picture.get());
        for (const double alpha : alphas) {
            // Wide enough for groups of eight, of four and single pixels in each row.
            const PixelBox area{2, 1, 33, 39};
            std::vector<std::uint32_t> expected = noise;
            std::vector<std::uint32_t> ours = noise;
            {
                const Pen pen = penFor(frameOf(expected));
                clipTo(pen.get(), area);
                cairo_set_source_surface(pen.get(), picture.get(), sprite.left, sprite.top);
                cairo_paint_with_alpha(pen.get(), alpha);
            }
            paintOver(picture, sprite, frameOf(ours), area, alpha);
            ASSERT_EQ(ours, expected) << (picture == opaque ? "opaque" : "translucent") << ", alpha " << alpha;
        }
    }
}

TEST(ResampleTest, ClearsAllOfAnUnclearedSurfaceWhenThePlacementFlattens) {
    const Surface ours = makeUnclearedSurface(20, 10);
    std::ranges::fill(pixelsOf(ours), 0xFF00FF00);
    resample(speckled(8, 8), Matrix{1, 0, 2, 0, 5, 5}, ours);
    EXPECT_TRUE(std::ranges::all_of(pixelsOf(ours), [](std::uint32_t pixel) { return pixel == 0; }));
}

} // namespace
} // namespace tw

/*
 * Tints colour pixels and turns an alpha mask into a glow, both in place. For a glow, `glowReach`
 * first gives the margin that the blur needs, and `blurIntoGlow` takes that same number back to
 * derive the box radius. It blurs a packed copy of the mask, then writes the result through a
 * table of strengths.
 */
#include "platform/desktop/PixelEffects.h"

#include <cairo.h>

#include <array>
#include <vector>

namespace tw {
namespace {

constexpr int full = 255;
/// Two box blurs in a row are close enough to a Gaussian one.
constexpr int blurPasses = 2;

/// Blurs each column with a box, a whole row at a time, and returns the result with rows and columns swapped.
std::vector<std::uint8_t> blurAndTranspose(const std::vector<std::uint8_t>& values, int width, int height, int radius) {
    std::vector<std::uint8_t> result(values.size());
    std::vector<int> sums(width);
    // The reciprocal of the box's size in 16-bit fixed point, rounded up so that full cover stays
    // full: at radius 1, 765 * 21846 >> 16 is 255, where 21845 would give 254.
    const int share = (1 << 16) / (2 * radius + 1) + 1;
    // Starting above the first row fills the sums before anything is written. At radius 1, row 2
    // adds row 3 and drops row 0, leaving rows 1 to 3; rows outside count as clear.
    for (int y = -radius; y < height; ++y) {
        for (int x = 0; y + radius < height && x < width; ++x)
            sums[x] += values[(y + radius) * width + x];
        for (int x = 0; y > radius && x < width; ++x)
            sums[x] -= values[(y - radius - 1) * width + x];
        for (int x = 0; y >= 0 && x < width; ++x)
            result[x * height + y] = static_cast<std::uint8_t>(std::min(full, (sums[x] * share) >> 16));
    }
    return result;
}

} // namespace

void tintPixels(const Surface& surface, const Colour& tint) {
    const auto factor = [](double multiplier) { return static_cast<std::uint32_t>(std::max(0.0, multiplier) * 256); };
    const std::array factors{factor(tint.blue), factor(tint.green), factor(tint.red)};
    for (std::uint32_t& pixel : pixelsOf(surface)) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t tinted = alpha << 24;
        // Channels are premultiplied, so none may exceed alpha: 100 doubled under an alpha of 128
        // stops at 128.
        for (std::size_t channel = 0; channel < factors.size(); ++channel)
            tinted |= std::min(alpha, (((pixel >> (8 * channel)) & full) * factors[channel]) >> 8) << (8 * channel);
        pixel = tinted;
    }
}

int glowReach(const Glow& glow, double scale) {
    constexpr int widestRadius = 100;
    // A blur of 12 at scale 1 gives radius 4 and reach 8. The reach stays between 2 and 200.
    return blurPasses * std::clamp(PixelBox::whole(glow.blur * scale / 3 + 0.5), 1, widestRadius);
}

void blurIntoGlow(const Surface& surface, const Glow& glow, int reach) {
    cairo_surface_flush(surface.get());
    const int width = boxOf(surface).width();
    const int height = boxOf(surface).height();
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* const rows = cairo_image_surface_get_data(surface.get());
    std::vector<std::uint8_t> cover(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(rows + static_cast<std::ptrdiff_t>(y) * stride, width, cover.begin() + y * width);
    for (int pass = 0; pass < blurPasses; ++pass) {
        // The first call swaps rows and columns and the second swaps them back, so both directions
        // are blurred and the sizes trade places.
        cover = blurAndTranspose(cover, width, height, reach / blurPasses);
        cover = blurAndTranspose(cover, height, width, reach / blurPasses);
    }

    std::array<std::uint8_t, full + 1> glowOfCover{};
    for (int value = 0; value <= full; ++value) {
        // An inner glow is strongest where cover is least: at strength 2, a cover of 200 gives
        // 110, while an outer glow's 400 is capped at 255.
        const double strength = (glow.inner ? full - value : value) * glow.strength;
        glowOfCover[value] = static_cast<std::uint8_t>(std::clamp<double>(strength, 0, full));
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* const row = rows + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x)
            row[x] = glowOfCover[cover[y * width + x]];
    }
    cairo_surface_mark_dirty(surface.get());
}

} // namespace tw

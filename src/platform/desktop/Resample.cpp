#include "platform/desktop/Resample.h"

#include <algorithm>
#include <cstring>

namespace tw {
namespace {

/// Two pixels side by side, and their eight channels with room to be weighted.
using Pair = std::uint64_t;
using PairBytes [[gnu::vector_size(8)]] = std::uint8_t;
using Channels8 [[gnu::vector_size(16)]] = std::uint16_t;

/// Positions are in fixed point; the top bits of the fraction weigh two neighbours.
constexpr int fractionBits = 24;
constexpr int weightBits = 8;
constexpr std::uint16_t fullWeight = 1 << weightBits;

std::int64_t fixed(double value) {
    constexpr double farthest = 1 << 20;
    return static_cast<std::int64_t>(std::clamp(value, -farthest, farthest) * (1 << fractionBits));
}

std::uint16_t weightOf(std::int64_t position) {
    return (position >> (fractionBits - weightBits)) & (fullWeight - 1);
}

Channels8 channelsOf(Pair pair) {
    return __builtin_convertvector(reinterpret_cast<PairBytes>(pair), Channels8);
}

Channels8 mix(Channels8 one, Channels8 other, std::uint16_t weight) {
    return (one * fullWeight + (other - one) * weight + fullWeight / 2) >> weightBits;
}

std::uint32_t blend(Pair upper, Pair lower, std::uint16_t across, std::uint16_t down) {
    const Channels8 both = mix(channelsOf(upper), channelsOf(lower), down);
    const Channels8 one = mix(both, __builtin_shufflevector(both, both, 4, 5, 6, 7, 4, 5, 6, 7), across);
    return static_cast<std::uint32_t>(reinterpret_cast<Pair>(__builtin_convertvector(one, PairBytes)));
}

/// The source, with transparency all around it.
struct Source {
    const std::uint32_t* pixels;
    std::int64_t width;
    std::int64_t height;

    Pair at(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : 0;
    }

    /// Anywhere: a point off the source blends with the transparency around it.
    std::uint32_t sample(std::int64_t across, std::int64_t down) const {
        const std::int64_t x = across >> fractionBits;
        const std::int64_t y = down >> fractionBits;
        if (x >= 0 && x + 1 < width && y >= 0 && y + 1 < height)
            return sampleWithin(across, down);
        if (!(x >= -1 && x < width && y >= -1 && y < height))
            return 0;
        const Pair upper = at(x, y) | at(x + 1, y) << 32;
        const Pair lower = at(x, y + 1) | at(x + 1, y + 1) << 32;
        return (upper | lower) == 0 ? 0 : blend(upper, lower, weightOf(across), weightOf(down));
    }

    /// Where all four neighbours lie on the source.
    std::uint32_t sampleWithin(std::int64_t across, std::int64_t down) const {
        const std::uint32_t* const corner = pixels + (down >> fractionBits) * width + (across >> fractionBits);
        Pair upper = 0;
        Pair lower = 0;
        std::memcpy(&upper, corner, sizeof upper);
        std::memcpy(&lower, corner + width, sizeof lower);
        return (upper | lower) == 0 ? 0 : blend(upper, lower, weightOf(across), weightOf(down));
    }
};

/// A run of a row's pixels, from `first` up to `end`.
struct Run {
    std::int64_t first;
    std::int64_t end;

    /// Where the two overlap; where they do not, an empty run that still lies within this one.
    Run operator&(const Run& other) const {
        const std::int64_t from = std::max(first, other.first);
        const std::int64_t to = std::min(end, other.end);
        if (from < to)
            return {from, to};
        const std::int64_t at = std::clamp(from, first, end);
        return {at, at};
    }
};

std::int64_t floorDivided(std::int64_t number, std::int64_t divisor) {
    return number / divisor - (number % divisor != 0 && (number < 0) != (divisor < 0));
}

/// The pixels of a row of `length` at which `start + pixel * step` lies in [low, high).
Run runWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, std::int64_t length) {
    const Run row{0, length};
    if (step == 0)
        return start >= low && start < high ? row : Run{0, 0};
    if (step > 0)
        return row & Run{-floorDivided(start - low, step), -floorDivided(start - high, step)};
    return row & Run{floorDivided(start - high, -step) + 1, floorDivided(start - low, -step) + 1};
}

} // namespace

void resample(const Surface& source, const Matrix& placement, const Surface& target) {
    if (!placement.invertible()) {
        std::ranges::fill(pixelsOf(target), 0);
        return;
    }
    const Source from{pixelsOf(source).data(), boxOf(source).width(), boxOf(source).height()};
    const Matrix back = placement.inverted();
    const std::int64_t stepAcross = fixed(back.a);
    const std::int64_t stepDown = fixed(back.b);
    const PixelBox box = boxOf(target);
    std::uint32_t* pixel = pixelsOf(target).data();
    for (int row = 0; row < box.height(); ++row) {
        // From the middle of the target's pixel to the source's pixel above and left of that point.
        const Point start = back.apply(Point{0.5, row + 0.5}) - Point{0.5, 0.5};
        const std::int64_t across = fixed(start.x);
        const std::int64_t down = fixed(start.y);
        // Pixels off the source stay clear, and those well within it need no checks.
        const auto run = [&](std::int64_t margin) {
            const auto span = [&](std::int64_t first, std::int64_t step, std::int64_t size) {
                return runWithin(first, step, -(margin << fractionBits), (size - 1 + margin) << fractionBits,
                                 box.width());
            };
            return span(across, stepAcross, from.width) & span(down, stepDown, from.height);
        };
        const Run touched = run(1);
        Run within = run(0);
        if (within.first == within.end)
            within = {touched.end, touched.end};
        const auto fill = [&](Run columns, auto sample) {
            std::int64_t x = across + columns.first * stepAcross;
            std::int64_t y = down + columns.first * stepDown;
            for (std::int64_t column = columns.first; column < columns.end; ++column, x += stepAcross, y += stepDown)
                pixel[column] = sample(x, y);
        };
        const auto anywhere = [&](std::int64_t x, std::int64_t y) { return from.sample(x, y); };
        std::fill(pixel, pixel + touched.first, 0);
        fill({touched.first, within.first}, anywhere);
        fill(within, [&](std::int64_t x, std::int64_t y) { return from.sampleWithin(x, y); });
        fill({within.end, touched.end}, anywhere);
        std::fill(pixel + touched.end, pixel + box.width(), 0);
        pixel += box.width();
    }
}

} // namespace tw

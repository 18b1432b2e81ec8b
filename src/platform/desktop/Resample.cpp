#include "platform/desktop/Resample.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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

/// How Cairo paints a sprite with alpha: through a mask of one strength, every channel weighed by it, and with a full
/// alpha where the sprite has none of its own.
struct Fade {
    std::uint32_t strength;
    std::uint32_t filled;
};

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

/// Where a source's pixels that are not clear lie: the least and the most of their columns, rows, column plus row and
/// column less row. A turned limb's box holds clear corners, which need not be sampled. As made, it holds nothing:
/// each range, grown by the reach of a point's neighbours, is empty.
struct Painted {
    std::int64_t left = 1;
    std::int64_t right = -1;
    std::int64_t top = 1;
    std::int64_t bottom = -1;
    std::int64_t leastSum = 2;
    std::int64_t mostSum = -2;
    std::int64_t leastDifference = 2;
    std::int64_t mostDifference = -2;
};

Painted paintedOf(std::span<const std::uint32_t> pixels, std::int64_t width, std::int64_t height) {
    Painted painted{.left = width, .top = height};
    bool any = false;
    for (std::int64_t y = 0; y < height; ++y) {
        const std::uint32_t* const row = pixels.data() + y * width;
        std::int64_t first = 0;
        while (first < width && row[first] == 0)
            ++first;
        if (first == width)
            continue;
        std::int64_t last = width - 1;
        while (row[last] == 0)
            --last;
        if (!any) {
            painted.top = y;
            painted.leastSum = first + y;
            painted.mostSum = last + y;
            painted.leastDifference = first - y;
            painted.mostDifference = last - y;
            any = true;
        }
        painted.bottom = y;
        painted.left = std::min(painted.left, first);
        painted.right = std::max(painted.right, last);
        painted.leastSum = std::min(painted.leastSum, first + y);
        painted.mostSum = std::max(painted.mostSum, last + y);
        painted.leastDifference = std::min(painted.leastDifference, first - y);
        painted.mostDifference = std::max(painted.mostDifference, last - y);
    }
    return any ? painted : Painted{};
}

/// A point's position moves by this much from the source's pixels to its frame's.
constexpr std::int64_t framePixel = std::int64_t{1} << fractionBits;

/// Whether every point that can touch what is painted has its four neighbours on the source itself: so it does where
/// a clear pixel lies all round what is painted.
bool clearAllRound(const Painted& painted, std::int64_t width, std::int64_t height) {
    return painted.left > painted.right ||
           (painted.left >= 1 && painted.right + 1 < width && painted.top >= 1 && painted.bottom + 1 < height);
}

/// Where a source is painted and, where that reaches its edges, its pixels within a clear pixel all round, so that
/// every point that can touch the source has its four neighbours within them. A source with a clear pixel all round
/// what is painted is not framed: its own pixels serve.
struct Framed {
    std::vector<std::uint32_t> pixels;
    Painted painted;
};

Framed framedOf(std::span<const std::uint32_t> pixels, std::int64_t width, std::int64_t height) {
    Framed framed{{}, paintedOf(pixels, width, height)};
    if (clearAllRound(framed.painted, width, height))
        return framed;
    framed.pixels.resize(static_cast<std::size_t>((width + 2) * (height + 2)));
    for (std::int64_t y = 0; y < height; ++y)
        std::copy_n(pixels.data() + y * width, width, framed.pixels.data() + (y + 1) * (width + 2) + 1);
    return framed;
}

/// A picture does not change once it is resampled, so it is framed once, if need be, and kept so with it.
const Framed& framedOf(const Surface& source) {
    static const cairo_user_data_key_t key{};
    if (const auto* kept = static_cast<const Framed*>(cairo_surface_get_user_data(source.get(), &key)))
        return *kept;
    auto* const found = new Framed(framedOf(pixelsOf(source), boxOf(source).width(), boxOf(source).height()));
    cairo_surface_set_user_data(source.get(), &key, found, [](void* data) { delete static_cast<Framed*>(data); });
    return *found;
}

/// The source's pixels, within its frame where it has one.
struct Source {
    const std::uint32_t* pixels;
    /// Of the pixels.
    std::int64_t width;
    /// Of the source itself, on its own pixels.
    Painted painted;
    /// How far a point's position moves from the source's own pixels to these.
    std::int64_t shift;

    /// A point whose four neighbours lie within the pixels, as they do for any point that can touch the source: one off
    /// the source blends with the transparency around it.
    std::uint32_t sample(std::int64_t across, std::int64_t down) const {
        const std::uint32_t* const corner = pixels + (down >> fractionBits) * width + (across >> fractionBits);
        Pair upper = 0;
        Pair lower = 0;
        std::memcpy(&upper, corner, sizeof upper);
        std::memcpy(&lower, corner + width, sizeof lower);
        return (upper | lower) == 0 ? 0 : blend(upper, lower, weightOf(across), weightOf(down));
    }
};

#if defined(__SSE2__)
/// Eight channels, each mixed with its counterpart by the weight in its own lane, as `mix` does.
__m128i mixLanes(__m128i one, __m128i other, __m128i weight) {
    const __m128i moved = _mm_mullo_epi16(_mm_sub_epi16(other, one), weight);
    const __m128i sum = _mm_add_epi16(_mm_slli_epi16(one, weightBits), moved);
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(fullWeight / 2)), weightBits);
}

/// Eight channels, each weighed by the byte in its own lane and rounded as Cairo rounds it: (x + 128) · 257 / 65536 is
/// x / 255, rounded.
__m128i weighedLanes(__m128i channels, __m128i weight) {
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, weight), _mm_set1_epi16(0x80)),
                           _mm_set1_epi16(0x0101));
}

/// What two pixels' alphas let through of what lies behind them, in each of their channels.
__m128i throughLanes(__m128i channels) {
    return _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, 0xFF), 0xFF), _mm_set1_epi16(0xFF));
}

/// Four premultiplied pixels over four others, as Cairo blends them: each channel of the one behind is weighed by what
/// the one in front lets through, rounded, and the two are added.
__m128i overFour(__m128i front, __m128i behind) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = weighedLanes(_mm_unpacklo_epi8(behind, zero), throughLanes(_mm_unpacklo_epi8(front, zero)));
    const __m128i high = weighedLanes(_mm_unpackhi_epi8(behind, zero), throughLanes(_mm_unpackhi_epi8(front, zero)));
    return _mm_adds_epu8(front, _mm_packus_epi16(low, high));
}

/// Blends four resampled pixels over those at `pixel`.
void putFourOver(std::uint32_t* pixel, __m128i front) {
    auto* const at = reinterpret_cast<__m128i*>(pixel);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000));
    const bool opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(front, alpha), alpha)) == 0xFFFF;
    _mm_storeu_si128(at, opaque ? front : overFour(front, _mm_loadu_si128(at)));
}

/// A fade's strength in each channel, and its alpha for a sprite without alpha in each pixel.
struct FourFade {
    __m128i strength;
    __m128i filled;

    explicit FourFade(Fade fade)
        : strength(_mm_set1_epi16(static_cast<short>(fade.strength))),
          filled(_mm_set1_epi32(static_cast<int>(fade.filled))) {}
};

/// Four pixels of a sprite painted with alpha over four others, as Cairo blends them: each channel of the sprite is
/// weighed by the fade's strength, rounded, and the pixels then go over as `overFour` blends them. Nothing faded is
/// opaque.
[[gnu::always_inline]] inline __m128i fadedOverFour(__m128i front, __m128i behind, const FourFade& fade) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i strength = fade.strength;
    front = _mm_or_si128(front, fade.filled);
    const __m128i low = weighedLanes(_mm_unpacklo_epi8(front, zero), strength);
    const __m128i high = weighedLanes(_mm_unpackhi_epi8(front, zero), strength);
    // Each faded channel and its share of the one behind add up to at most 510, which packing takes to 255.
    return _mm_packus_epi16(_mm_add_epi16(low, weighedLanes(_mm_unpacklo_epi8(behind, zero), throughLanes(low))),
                            _mm_add_epi16(high, weighedLanes(_mm_unpackhi_epi8(behind, zero), throughLanes(high))));
}

/// As `overEightAt`, four at a time.
template <bool isFaded>
[[gnu::always_inline]] inline std::int64_t overFourAt(const std::uint32_t* front, std::uint32_t* behind,
                                                      std::int64_t count, Fade fade) {
    const FourFade lanes(fade);
    std::int64_t done = 0;
    for (; done + 4 <= count; done += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(front + done));
        const bool clear = _mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm_setzero_si128())) == 0xFFFF;
        if constexpr (isFaded) {
            auto* const at = reinterpret_cast<__m128i*>(behind + done);
            if (!clear || fade.filled != 0)
                _mm_storeu_si128(at, fadedOverFour(pixels, _mm_loadu_si128(at), lanes));
        } else if (!clear) {
            putFourOver(behind + done, pixels);
        }
    }
    return count - done;
}

/// Fills a run of pixels whose neighbours all lie within the source's pixels, as `sample` would, four at a time;
/// returns the pixels left over at its end.
template <bool over>
std::int64_t fillWithinFour(const Source& from, std::int64_t across, std::int64_t down, std::int64_t stepAcross,
                            std::int64_t stepDown, std::uint32_t* pixel, std::int64_t count) {
    // Two pixels side by side, a lane of each position for each.
    __m128i x = _mm_set_epi64x(across + stepAcross, across);
    __m128i y = _mm_set_epi64x(down + stepDown, down);
    const __m128i stepX = _mm_set1_epi64x(2 * stepAcross);
    const __m128i stepY = _mm_set1_epi64x(2 * stepDown);
    const __m128i width = _mm_set1_epi64x(from.width);
    const __m128i weightMask = _mm_set1_epi16(fullWeight - 1);
    const __m128i zero = _mm_setzero_si128();
    // A position's weight in the four channels of its pixel's half.
    const auto weights = [&](__m128i position) {
        const __m128i fraction = _mm_srli_epi64(position, fractionBits - weightBits);
        return _mm_and_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(fraction, 0), 0), weightMask);
    };
    // Two pixels' neighbours: left and right ones apart, the first pixel's beside the second's.
    struct Neighbours {
        __m128i upper;
        __m128i lower;
        __m128i downWeight;
        __m128i acrossWeight;
    };
    const auto neighbours = [&] {
        const __m128i corner =
            _mm_add_epi64(_mm_mul_epu32(_mm_srli_epi64(y, fractionBits), width), _mm_srli_epi64(x, fractionBits));
        const std::uint32_t* const first = from.pixels + _mm_cvtsi128_si64(corner);
        const std::uint32_t* const second = from.pixels + _mm_cvtsi128_si64(_mm_unpackhi_epi64(corner, corner));
        const auto pair = [](const std::uint32_t* at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)); };
        const Neighbours found{_mm_unpacklo_epi32(pair(first), pair(second)),
                               _mm_unpacklo_epi32(pair(first + from.width), pair(second + from.width)), weights(y),
                               weights(x)};
        x = _mm_add_epi64(x, stepX);
        y = _mm_add_epi64(y, stepY);
        return found;
    };
    // The two pixels' channels: the first's in the low lanes, the second's in the high ones.
    const auto blended = [&](const Neighbours& at) {
        const __m128i left =
            mixLanes(_mm_unpacklo_epi8(at.upper, zero), _mm_unpacklo_epi8(at.lower, zero), at.downWeight);
        const __m128i right =
            mixLanes(_mm_unpackhi_epi8(at.upper, zero), _mm_unpackhi_epi8(at.lower, zero), at.downWeight);
        return mixLanes(left, right, at.acrossWeight);
    };
    std::int64_t done = 0;
    for (; done + 4 <= count; done += 4, pixel += 4) {
        const Neighbours low = neighbours();
        const Neighbours high = neighbours();
        // Clear neighbours all round give a clear pixel, as they do in much of a turned limb's box.
        const __m128i any = _mm_or_si128(_mm_or_si128(low.upper, low.lower), _mm_or_si128(high.upper, high.lower));
        const bool clear = _mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) == 0xFFFF;
        if constexpr (over) {
            if (!clear)
                putFourOver(pixel, _mm_packus_epi16(blended(low), blended(high)));
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel),
                             clear ? zero : _mm_packus_epi16(blended(low), blended(high)));
        }
    }
    return count - done;
}

/// Built for processors with AVX2, where each half of a register holds what one of SSE2 holds, and inlined.
#define TW_WIDE [[gnu::target("avx2"), gnu::always_inline]] inline

/// As `mixLanes`, sixteen channels at once, given each weight shifted up by seven bits. `one * fullWeight` is a whole
/// number of steps, so the rounded sum comes to `one` plus the rounded share of the difference, which one rounding
/// multiply makes: (difference · weight · 128 + 2¹⁴) >> 15.
TW_WIDE __m256i mixWideLanes(__m256i one, __m256i other, __m256i weight) {
    static_assert(weightBits == 8);
    return _mm256_add_epi16(one, _mm256_mulhrs_epi16(_mm256_sub_epi16(other, one), weight));
}

/// Four pixels' neighbours and weights, two pixels to a half.
struct WideNeighbours {
    __m256i upper;
    __m256i lower;
    __m256i downWeight;
    __m256i acrossWeight;
};

/// The weights of two positions in each half, in the four channels of each one's pixel, as `mixWideLanes` takes them:
/// the fraction's top byte, seven bits up.
TW_WIDE __m256i wideWeights(__m256i position) {
    static_assert(fractionBits - weightBits == 16 && weightBits == 8);
    // A shuffle's index with its top bit set gives a clear byte.
    constexpr char none = -128;
    return _mm256_srli_epi16(
        _mm256_shuffle_epi8(position, _mm256_setr_epi8(none, 2, none, 2, none, 2, none, 2, none, 10, none, 10, none, 10,
                                                       none, 10, none, 2, none, 2, none, 2, none, 2, none, 10, none, 10,
                                                       none, 10, none, 10)),
        1);
}

/// The pairs of neighbours in one row of the source at four pixels' corners: each pixel's pair in a lane, then the two
/// pixels of a half beside each other.
TW_WIDE __m256i widePairs(const std::uint32_t* row, const std::array<std::int64_t, 4>& corners) {
    const auto pair = [&](std::int64_t at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at)); };
    const __m128i first = _mm_unpacklo_epi32(pair(corners[0]), pair(corners[1]));
    const __m128i second = _mm_unpacklo_epi32(pair(corners[2]), pair(corners[3]));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
}

/// The rows of a source that a pass reads, held apart from it so that they stay in registers across its passes.
struct WideRows {
    const std::uint32_t* upper;
    const std::uint32_t* lower;
    __m256i width;
};

TW_WIDE WideNeighbours wideNeighbours(const WideRows& rows, __m256i x, __m256i y) {
    const __m256i width = rows.width;
    const __m256i corner = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(y, fractionBits), width),
                                            _mm256_srli_epi64(x, fractionBits));
    // Each corner is taken out once, and its neighbours below come from the next row's start.
    const __m128i low = _mm256_castsi256_si128(corner);
    const __m128i high = _mm256_extracti128_si256(corner, 1);
    const std::array<std::int64_t, 4> corners{_mm_cvtsi128_si64(low), _mm_extract_epi64(low, 1),
                                              _mm_cvtsi128_si64(high), _mm_extract_epi64(high, 1)};
    return {widePairs(rows.upper, corners), widePairs(rows.lower, corners), wideWeights(y), wideWeights(x)};
}

TW_WIDE __m256i wideBlended(const WideNeighbours& at) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i left =
        mixWideLanes(_mm256_unpacklo_epi8(at.upper, zero), _mm256_unpacklo_epi8(at.lower, zero), at.downWeight);
    const __m256i right =
        mixWideLanes(_mm256_unpackhi_epi8(at.upper, zero), _mm256_unpackhi_epi8(at.lower, zero), at.downWeight);
    return mixWideLanes(left, right, at.acrossWeight);
}

/// As `weighedLanes`, sixteen channels at once.
TW_WIDE __m256i weighedWideLanes(__m256i channels, __m256i weight) {
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(channels, weight), _mm256_set1_epi16(0x80)),
                              _mm256_set1_epi16(0x0101));
}

/// As `throughLanes`, four pixels at once.
TW_WIDE __m256i throughWideLanes(__m256i channels) {
    return _mm256_xor_si256(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(channels, 0xFF), 0xFF),
                            _mm256_set1_epi16(0xFF));
}

/// As `overFour`, eight at a time; written out, since a lambda would not be built for AVX2.
TW_WIDE __m256i overEight(__m256i front, __m256i behind) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i throughLow = throughWideLanes(_mm256_unpacklo_epi8(front, zero));
    const __m256i throughHigh = throughWideLanes(_mm256_unpackhi_epi8(front, zero));
    const __m256i low = weighedWideLanes(_mm256_unpacklo_epi8(behind, zero), throughLow);
    const __m256i high = weighedWideLanes(_mm256_unpackhi_epi8(behind, zero), throughHigh);
    return _mm256_adds_epu8(front, _mm256_packus_epi16(low, high));
}

/// As `fadedOverFour`, eight at a time, given the fade's strength in each channel and its alpha in each pixel.
TW_WIDE __m256i fadedOverEight(__m256i front, __m256i behind, __m256i strength, __m256i filled) {
    const __m256i zero = _mm256_setzero_si256();
    front = _mm256_or_si256(front, filled);
    const __m256i low = weighedWideLanes(_mm256_unpacklo_epi8(front, zero), strength);
    const __m256i high = weighedWideLanes(_mm256_unpackhi_epi8(front, zero), strength);
    const __m256i behindLow = weighedWideLanes(_mm256_unpacklo_epi8(behind, zero), throughWideLanes(low));
    const __m256i behindHigh = weighedWideLanes(_mm256_unpackhi_epi8(behind, zero), throughWideLanes(high));
    return _mm256_packus_epi16(_mm256_add_epi16(low, behindLow), _mm256_add_epi16(high, behindHigh));
}

/// The eight pixels from `pixels` on.
TW_WIDE __m256i eightAt(const std::uint32_t* pixels) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels));
}

/// As `putFourOver`, eight at a time.
TW_WIDE void putEightOver(std::uint32_t* pixel, __m256i front) {
    auto* const at = reinterpret_cast<__m256i*>(pixel);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000));
    const bool opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(front, alpha), alpha)) == -1;
    _mm256_storeu_si256(at, opaque ? front : overEight(front, _mm256_loadu_si256(at)));
}

/// Blends a row of premultiplied pixels over another, eight at a time, faded or as they are, given the fade's strength
/// in each channel and its alpha in each pixel; returns the pixels left over at its end.
template <bool isFaded>
TW_WIDE std::int64_t overEightAt(const std::uint32_t* front, std::uint32_t* behind, std::int64_t count,
                                 __m256i strength, __m256i filled) {
    std::int64_t done = 0;
    for (; done + 8 <= count; done += 8) {
        const __m256i pixels = eightAt(front + done);
        if (_mm256_testz_si256(pixels, pixels) != 0 && _mm256_testz_si256(filled, filled) != 0)
            continue;
        if constexpr (isFaded) {
            auto* const at = reinterpret_cast<__m256i*>(behind + done);
            _mm256_storeu_si256(at, fadedOverEight(pixels, _mm256_loadu_si256(at), strength, filled));
        } else {
            putEightOver(behind + done, pixels);
        }
    }
    return count - done;
}

/// As `fillWithinFour`, eight at a time and then four.
template <bool over>
[[gnu::target("avx2")]] std::int64_t fillWithinEight(const Source& from, std::int64_t across, std::int64_t down,
                                                     std::int64_t stepAcross, std::int64_t stepDown,
                                                     std::uint32_t* pixel, std::int64_t count) {
    __m256i x = _mm256_set_epi64x(across + 3 * stepAcross, across + 2 * stepAcross, across + stepAcross, across);
    __m256i y = _mm256_set_epi64x(down + 3 * stepDown, down + 2 * stepDown, down + stepDown, down);
    const __m256i stepX = _mm256_set1_epi64x(4 * stepAcross);
    const __m256i stepY = _mm256_set1_epi64x(4 * stepDown);
    const WideRows rows{from.pixels, from.pixels + from.width, _mm256_set1_epi64x(from.width)};
    std::int64_t done = 0;
    for (; done + 8 <= count; done += 8, pixel += 8) {
        const WideNeighbours low = wideNeighbours(rows, x, y);
        const WideNeighbours high = wideNeighbours(rows, _mm256_add_epi64(x, stepX), _mm256_add_epi64(y, stepY));
        x = _mm256_add_epi64(x, _mm256_add_epi64(stepX, stepX));
        y = _mm256_add_epi64(y, _mm256_add_epi64(stepY, stepY));
        const __m256i any =
            _mm256_or_si256(_mm256_or_si256(low.upper, low.lower), _mm256_or_si256(high.upper, high.lower));
        // Packing keeps the halves apart: the first four pixels come back in the first and third quarters.
        const bool clear = _mm256_testz_si256(any, any) != 0;
        if constexpr (over) {
            if (!clear)
                putEightOver(pixel,
                             _mm256_permute4x64_epi64(_mm256_packus_epi16(wideBlended(low), wideBlended(high)), 0xD8));
        } else {
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(pixel),
                clear ? _mm256_setzero_si256()
                      : _mm256_permute4x64_epi64(_mm256_packus_epi16(wideBlended(low), wideBlended(high)), 0xD8));
        }
    }
    // Four more, if there are, as half a pass.
    if (count - done >= 4) {
        const WideNeighbours low = wideNeighbours(rows, x, y);
        const __m256i any = _mm256_or_si256(low.upper, low.lower);
        const bool clear = _mm256_testz_si256(any, any) != 0;
        const __m256i blended = clear ? _mm256_setzero_si256() : wideBlended(low);
        const __m128i four =
            _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(blended, blended), 0xD8));
        if constexpr (over) {
            if (!clear)
                putFourOver(pixel, four);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), four);
        }
        done += 4;
    }
    return count - done;
}
#undef TW_WIDE
#endif

/// A run of a row's pixels, from `first` up to `end`.
struct Run {
    std::int64_t first;
    std::int64_t end;

    /// Where the two overlap; where they do not, an empty run that still lies within this one.
    [[gnu::always_inline]] Run operator&(const Run& other) const {
        const std::int64_t from = std::max(first, other.first);
        const std::int64_t to = std::min(end, other.end);
        if (from < to)
            return {from, to};
        const std::int64_t at = std::clamp(from, first, end);
        return {at, at};
    }
};

[[gnu::always_inline]] inline std::int64_t floorDivided(std::int64_t number, std::int64_t divisor) {
    return number / divisor - (number % divisor != 0 && (number < 0) != (divisor < 0));
}

/// The pixels of a row of `length` at which `start + pixel * step` lies in [low, high).
[[gnu::always_inline]] inline Run runWithin(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                                            std::int64_t length) {
    const Run row{0, length};
    if (step == 0)
        return start >= low && start < high ? row : Run{0, 0};
    if (step > 0)
        return row & Run{-floorDivided(start - low, step), -floorDivided(start - high, step)};
    return row & Run{floorDivided(start - high, -step) + 1, floorDivided(start - low, -step) + 1};
}

#if !defined(__SSE2__)
/// A channel weighed by a byte, as `weighedLanes` weighs it.
std::uint32_t weighedChannel(std::uint32_t channel, std::uint32_t weight) {
    const std::uint32_t weighed = channel * weight + 0x80;
    return (weighed + (weighed >> 8)) >> 8;
}
#endif

/// A pixel over another, as `overFour` blends them.
std::uint32_t over(std::uint32_t front, std::uint32_t behind) {
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(
        overFour(_mm_cvtsi32_si128(static_cast<int>(front)), _mm_cvtsi32_si128(static_cast<int>(behind)))));
#else
    const std::uint32_t through = 0xFF - (front >> 24);
    std::uint32_t blended = 0;
    for (const int shift : {0, 8, 16, 24}) {
        blended |=
            std::min<std::uint32_t>(0xFF, ((front >> shift) & 0xFF) + weighedChannel((behind >> shift) & 0xFF, through))
            << shift;
    }
    return blended;
#endif
}

/// A pixel of a sprite painted with alpha over another, as `fadedOverFour` blends them.
[[gnu::always_inline]] inline std::uint32_t fadedOver(std::uint32_t front, std::uint32_t behind, Fade fade) {
#if defined(__SSE2__)
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(fadedOverFour(
        _mm_cvtsi32_si128(static_cast<int>(front)), _mm_cvtsi32_si128(static_cast<int>(behind)), FourFade(fade))));
#else
    front |= fade.filled;
    std::uint32_t faded = 0;
    for (const int shift : {0, 8, 16, 24})
        faded |= weighedChannel((front >> shift) & 0xFF, fade.strength) << shift;
    return over(faded, behind);
#endif
}

/// Resamples the `columns` of the `rows` of a target `width` pixels wide, from the source through `back`, which leads
/// from the target's pixels to the source's. `pixels` is the first of those columns in the first of those rows, and
/// `pixelsPerRow` leads to the next row. Resampled pixels replace those there, or are blended over them.
template <bool over>
void resampleRows(const Source& from, const Matrix& back, int width, Run rows, Run columns, std::uint32_t* pixels,
                  std::int64_t pixelsPerRow, std::vector<PixelBox>* written = nullptr) {
    const std::int64_t stepAcross = fixed(back.a);
    const std::int64_t stepDown = fixed(back.b);
    const Painted& painted = from.painted;
    for (std::int64_t row = rows.first; row < rows.end; ++row, pixels += pixelsPerRow) {
        // The column's pixel in this row.
        const auto pixel = [&](std::int64_t column) { return pixels + (column - columns.first); };
        // From the middle of the target's pixel to the source's pixel above and left of that point.
        const Point start = back.apply(Point{0.5, static_cast<double>(row) + 0.5}) - Point{0.5, 0.5};
        const std::int64_t across = fixed(start.x);
        const std::int64_t down = fixed(start.y);
        // The columns at which a point along the row lies in [least - beyond, most + beyond) in one direction.
        const auto reach = [&](std::int64_t first, std::int64_t step, std::int64_t least, std::int64_t most,
                               std::int64_t beyond) __attribute__((always_inline)) {
            return runWithin(first, step, (least - beyond) << fractionBits, (most + beyond) << fractionBits, width);
        };
        // A point takes its neighbours from the two columns and rows about it, so one that lies farther than a pixel
        // from all that is painted, in either direction, comes out clear; one nearer has them all within the pixels
        // sampled.
        const Run touched =
            columns & reach(across, stepAcross, painted.left, painted.right, 1) &
            reach(down, stepDown, painted.top, painted.bottom, 1) &
            reach(across + down, stepAcross + stepDown, painted.leastSum, painted.mostSum, 2) &
            reach(across - down, stepAcross - stepDown, painted.leastDifference, painted.mostDifference, 2);
        if (written != nullptr && touched.first < touched.end)
            written->push_back({static_cast<int>(touched.first), static_cast<int>(row), static_cast<int>(touched.end),
                                static_cast<int>(row + 1)});
        // On the pixels sampled.
        const std::int64_t framedAcross = across + from.shift;
        const std::int64_t framedDown = down + from.shift;
        if constexpr (!over)
            std::fill(pixel(columns.first), pixel(touched.first), 0);
        std::int64_t first = touched.first;
#if defined(__SSE2__)
        // Groups of pixels go first, as wide as the processor takes; what is left over, one by one.
        static const bool wide = __builtin_cpu_supports("avx2");
        first = touched.end -
                (wide ? fillWithinEight<over> : fillWithinFour<over>)(from, framedAcross + first * stepAcross,
                                                                      framedDown + first * stepDown, stepAcross,
                                                                      stepDown, pixel(first), touched.end - first);
#endif
        std::int64_t x = framedAcross + first * stepAcross;
        std::int64_t y = framedDown + first * stepDown;
        for (std::int64_t column = first; column < touched.end; ++column, x += stepAcross, y += stepDown) {
            if constexpr (over) {
                if (const std::uint32_t value = from.sample(x, y); value != 0)
                    *pixel(column) = value >> 24 == 0xFF ? value : tw::over(value, *pixel(column));
            } else {
                *pixel(column) = from.sample(x, y);
            }
        }
        if constexpr (!over)
            std::fill(pixel(touched.end), pixel(columns.end), 0);
    }
}

/// Rows of a sprite's pixels that go over as many of the frame's.
struct Rows {
    const std::uint32_t* front;
    std::int64_t frontPerRow;
    std::uint32_t* behind;
    std::int64_t behindPerRow;
    std::int64_t width;
    std::int64_t count;
};

/// Blends a row of a sprite's pixels over the frame's, faded or as they are, four at a time where the processor can
/// and then one by one.
template <bool isFaded>
[[gnu::always_inline]] inline void blendRow(const std::uint32_t* from, std::uint32_t* onto, std::int64_t count,
                                            Fade fade) {
    std::int64_t left = count;
#if defined(__SSE2__)
    left = overFourAt<isFaded>(from, onto, left, fade);
#endif
    for (std::int64_t column = count - left; column < count; ++column) {
        if constexpr (isFaded) {
            if (from[column] != 0 || fade.filled != 0)
                onto[column] = fadedOver(from[column], onto[column], fade);
        } else if (from[column] != 0) {
            onto[column] = tw::over(from[column], onto[column]);
        }
    }
}

#if defined(__SSE2__)
/// As `blendRows`, eight pixels at a time first.
template <bool isFaded>
[[gnu::target("avx2")]] void blendRowsEight(const Rows& rows, Fade fade) {
    const __m256i strength = _mm256_set1_epi16(static_cast<short>(fade.strength));
    const __m256i filled = _mm256_set1_epi32(static_cast<int>(fade.filled));
    const std::uint32_t* from = rows.front;
    std::uint32_t* onto = rows.behind;
    for (std::int64_t row = 0; row < rows.count; ++row, from += rows.frontPerRow, onto += rows.behindPerRow) {
        const std::int64_t done = rows.width - overEightAt<isFaded>(from, onto, rows.width, strength, filled);
        blendRow<isFaded>(from + done, onto + done, rows.width - done, fade);
    }
}
#endif

/// Blends rows of a sprite's pixels over the frame's, faded or as they are, as many at a time as the processor takes.
template <bool isFaded>
void blendRows(const Rows& rows, Fade fade) {
#if defined(__SSE2__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        blendRowsEight<isFaded>(rows, fade);
        return;
    }
#endif
    for (std::int64_t row = 0; row < rows.count; ++row)
        blendRow<isFaded>(rows.front + row * rows.frontPerRow, rows.behind + row * rows.behindPerRow, rows.width, fade);
}

/// The pixels of a colour surface, and how many of them lead from one row to the next.
std::pair<std::uint32_t*, std::int64_t> rowsOf(const Surface& surface) {
    cairo_surface_flush(surface.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
            cairo_image_surface_get_stride(surface.get()) / static_cast<std::int64_t>(sizeof(std::uint32_t))};
}

Source sourceOf(const Surface& source) {
    const Framed& framed = framedOf(source);
    if (framed.pixels.empty())
        return {rowsOf(source).first, boxOf(source).width(), framed.painted, 0};
    return {framed.pixels.data(), boxOf(source).width() + 2, framed.painted, framePixel};
}

} // namespace

void resample(const Surface& source, const Matrix& placement, const Surface& target) {
    if (!placement.invertible()) {
        std::ranges::fill(pixelsOf(target), 0);
        return;
    }
    const PixelBox box = boxOf(target);
    resampleRows<false>(sourceOf(source), placement.inverted(), box.width(), {0, box.height()}, {0, box.width()},
                        pixelsOf(target).data(), box.width());
}

void resampleOver(const Surface& source, const Matrix& placement, const PixelBox& sprite, const Surface& target,
                  const PixelBox& area, std::vector<PixelBox>* written) {
    const PixelBox box = area.intersected(sprite).intersected(boxOf(target));
    if (box.empty() || !placement.invertible())
        return;
    const auto [pixels, pixelsPerRow] = rowsOf(target);
    const std::size_t before = written != nullptr ? written->size() : 0;
    resampleRows<true>(sourceOf(source), placement.inverted(), sprite.width(),
                       {box.top - sprite.top, box.bottom - sprite.top},
                       {box.left - sprite.left, box.right - sprite.left}, pixels + box.top * pixelsPerRow + box.left,
                       pixelsPerRow, written);
    if (written != nullptr) {
        for (PixelBox& row : std::span(*written).subspan(before))
            row = row.moved(sprite.left, sprite.top);
    }
    cairo_surface_mark_dirty_rectangle(target.get(), box.left, box.top, box.width(), box.height());
}

void paintOver(const Surface& sprite, const PixelBox& at, const Surface& target, const PixelBox& area, double alpha) {
    const bool opaque = cairo_image_surface_get_format(sprite.get()) == CAIRO_FORMAT_RGB24;
    // Cairo's mask holds the alpha in 16 bits, of which its blending takes the top 8.
    const Fade fade{static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 0xFFFF + 0.5) >> 8,
                    opaque ? 0xFF000000 : 0};
    const bool isFaded = fade.strength < 0xFF;
    const PixelBox box = area.intersected(at).intersected(boxOf(target));
    if (box.empty() || fade.strength == 0)
        return;
    const auto [front, frontPerRow] = rowsOf(sprite);
    const auto [behind, behindPerRow] = rowsOf(target);
    const Rows rows{front + (box.top - at.top) * frontPerRow + (box.left - at.left),
                    frontPerRow,
                    behind + box.top * behindPerRow + box.left,
                    behindPerRow,
                    box.width(),
                    box.height()};
    if (isFaded) {
        blendRows<true>(rows, fade);
    } else if (!opaque) {
        blendRows<false>(rows, fade);
    } else {
        for (std::int64_t row = 0; row < rows.count; ++row)
            std::memcpy(rows.behind + row * behindPerRow, rows.front + row * frontPerRow,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(rows.width));
    }
    cairo_surface_mark_dirty_rectangle(target.get(), box.left, box.top, box.width(), box.height());
}

} // namespace tw

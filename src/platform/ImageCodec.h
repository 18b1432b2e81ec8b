#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB with its colour multiplied by its alpha.
struct RawImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels = {};

    bool operator==(const RawImage&) const = default;
};

/// Turns the bytes of picture files into pictures, and back.
class ImageCodec {
public:
    static constexpr int defaultMaxSide = 2048;

    virtual ~ImageCodec() = default;

    /// Reads PNG, JPEG or WebP. A picture wider or higher than `maxSide` is refused before memory is taken for it.
    virtual std::optional<RawImage> decode(std::string_view bytes, int maxSide = defaultMaxSide) const = 0;
    virtual std::string encodePng(const RawImage& image) const = 0;
    /// `quality` runs from 1 to 100.
    virtual std::string encodeJpeg(const RawImage& image, int quality) const = 0;
};

} // namespace tw

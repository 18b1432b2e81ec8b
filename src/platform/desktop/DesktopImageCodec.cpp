#include "platform/desktop/DesktopImageCodec.h"

#include "platform/desktop/Owned.h"

#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <algorithm>
#include <bit>

namespace tw {
namespace {

static_assert(std::endian::native == std::endian::little, "The libraries are asked for 0xAARRGGBB as bytes B, G, R, A");

constexpr int bytesPerPixel = 4;
constexpr std::uint32_t opaque = 255;

using Bytes = std::basic_string_view<unsigned char>;
using JpegHandle = Owned<void, tjDestroy>;

std::optional<RawImage> blankImage(std::int64_t width, std::int64_t height, int maxSide) {
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide)
        return std::nullopt;
    return RawImage{static_cast<int>(width), static_cast<int>(height),
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
}

unsigned char* bytesOf(RawImage& image) {
    return reinterpret_cast<unsigned char*>(image.pixels.data());
}

/// Replaces red, green and blue of each translucent pixel by `change(channel, alpha)`.
template <class Change>
void changeColours(RawImage& image, Change change) {
    for (std::uint32_t& pixel : image.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == opaque)
            continue;
        std::uint32_t changed = alpha << 24;
        for (const int shift : {0, 8, 16})
            changed |= change((pixel >> shift) & opaque, alpha) << shift;
        pixel = changed;
    }
}

std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + opaque / 2) / opaque;
}

std::uint32_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return alpha == 0 ? 0 : std::min(opaque, (channel * opaque + alpha / 2) / alpha);
}

std::uint32_t overWhite(std::uint32_t channel, std::uint32_t alpha) {
    return std::min(opaque, channel + opaque - alpha);
}

std::optional<RawImage> decodePng(Bytes bytes, int maxSide) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const Owned<png_image, png_image_free> release(&png);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0)
        return std::nullopt;
    png.format = PNG_FORMAT_BGRA;
    auto image = blankImage(png.width, png.height, maxSide);
    if (!image || png_image_finish_read(&png, nullptr, bytesOf(*image), 0, nullptr) == 0)
        return std::nullopt;
    changeColours(*image, premultiplied);
    return image;
}

std::optional<RawImage> decodeJpeg(Bytes bytes, int maxSide) {
    const JpegHandle jpeg(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &subsampling, &colourSpace) != 0)
        return std::nullopt;
    auto image = blankImage(width, height, maxSide);
    if (!image || tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), bytesOf(*image), width, 0, height, TJPF_BGRA,
                                TJFLAG_LIMITSCANS) != 0)
        return std::nullopt;
    return image;
}

std::optional<RawImage> decodeWebp(Bytes bytes, int maxSide) {
    int width = 0;
    int height = 0;
    if (WebPGetInfo(bytes.data(), bytes.size(), &width, &height) == 0)
        return std::nullopt;
    auto image = blankImage(width, height, maxSide);
    if (!image || WebPDecodeBGRAInto(bytes.data(), bytes.size(), bytesOf(*image), image->pixels.size() * bytesPerPixel,
                                     width * bytesPerPixel) == nullptr)
        return std::nullopt;
    changeColours(*image, premultiplied);
    return image;
}

} // namespace

std::optional<RawImage> DesktopImageCodec::decode(std::string_view bytes, int maxSide) const {
    const Bytes raw(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (bytes.starts_with("\x89PNG"))
        return decodePng(raw, maxSide);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(raw, maxSide);
    if (bytes.starts_with("RIFF"))
        return decodeWebp(raw, maxSide);
    return std::nullopt;
}

std::string DesktopImageCodec::encodePng(const RawImage& image) const {
    RawImage straight = image;
    changeColours(straight, unpremultiplied);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;
    png.flags = PNG_IMAGE_FLAG_FAST; // it runs between two frames
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, bytesOf(straight), 0, nullptr) == 0)
        return {};
    return bytes.substr(0, size);
}

std::string DesktopImageCodec::encodeJpeg(const RawImage& image, int quality) const {
    RawImage flat = image;
    changeColours(flat, overWhite);
    const JpegHandle jpeg(tjInitCompress());
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(jpeg.get(), bytesOf(flat), flat.width, 0, flat.height, TJPF_BGRA, &bytes, &size,
                                   TJSAMP_420, std::clamp(quality, 1, 100), 0);
    const Owned<unsigned char, tjFree> release(bytes);
    return result == 0 ? std::string(bytes, bytes + size) : std::string();
}

} // namespace tw

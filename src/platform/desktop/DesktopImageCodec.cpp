/*
 * Turns PNG, JPEG and WebP data into pixels of 0xAARRGGBB with premultiplied alpha, and such
 * pixels back into PNG or JPEG. The format is chosen by the first bytes of the data. Each decoder
 * learns the size from the header, has `blankImage` check it before the pixels are allocated, and
 * lets its library write straight into them. PNG and WebP pixels are premultiplied afterwards. A
 * failed decode gives no image, and a failed encode an empty string.
 */
#include "platform/desktop/DesktopImageCodec.h"

#include "platform/desktop/Owned.h"

#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace tw {
namespace {

static_assert(std::endian::native == std::endian::little, "The libraries are asked for 0xAARRGGBB as bytes B, G, R, A");

constexpr int bytesPerPixel = 4;
// Serves both as full alpha and as the mask that cuts one channel out of a pixel.
constexpr std::uint32_t opaque = 255;

using Bytes = std::basic_string_view<unsigned char>;
using JpegHandle = Owned<void, tjDestroy>;

// The sides come in as 64 bits, so that a PNG's unsigned width fits and the product is not worked
// out in `int`. A side of zero or one above `maxSide` is refused before anything is allocated.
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
        // Each of the changes below leaves a channel as it is at alpha 255, so opaque pixels can
        // be skipped.
        if (alpha == opaque)
            continue;
        std::uint32_t changed = alpha << 24;
        for (const int shift : {0, 8, 16})
            changed |= change((pixel >> shift) & opaque, alpha) << shift;
        pixel = changed;
    }
}

// Adding half the divisor rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
std::uint32_t premultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + opaque / 2) / opaque;
}

// Rounding on the way in cannot be undone: 100 at alpha 128 gives 25564 / 128, which is 199, not
// the 200 it came from. The limit matters when a channel exceeds its alpha: 200 at alpha 100 would
// give 510 and spill into the next channel.
std::uint32_t unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return alpha == 0 ? 0 : std::min(opaque, (channel * opaque + alpha / 2) / alpha);
}

// The channel is already premultiplied, so only white's share is added: 100 at alpha 128 gives 100
// + 127 = 227.
std::uint32_t overWhite(std::uint32_t channel, std::uint32_t alpha) {
    return std::min(opaque, channel + opaque - alpha);
}

/// Reads a PNG file row by row, and ends as soon as the last row of the declared size has come: a file whose compressed
/// data would inflate to far more than that costs no more than an honest one.
class PngReader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    PngReader(Bytes bytes, int maxSide) : bytes_(bytes), maxSide_(maxSide) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    // Frees libpng's structures on every way out of `read`, including the jump after an error;
    // null pointers are accepted.
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<RawImage> read() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, failed, warned);
        info_ = png_ == nullptr ? nullptr : png_create_info_struct(png_);
        // libpng reports an error by a jump back to here, over its own frames and the callbacks below, which hold
        // nothing that needs destroying.
        if (info_ == nullptr || setjmp(png_jmpbuf(png_)) != 0) // NOLINT(cert-err52-cpp)
            return std::nullopt;
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        // The call above covers chunks that libpng does not know; this one names known ones to be
        // skipped as well.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, ignoredChunks.data(), ignoredChunkCount);
        png_set_progressive_read_fn(png_, this, begun, rowCame, ended);
        for (std::size_t at = 0; at < bytes_.size() && !complete_; at += feedBytes) {
            // libpng only reads the bytes, whatever its parameter says.
            auto* const piece =
                const_cast<unsigned char*>(bytes_.data() + at); // NOLINT(cppcoreguidelines-pro-type-const-cast)
            png_process_data(png_, info_, piece, std::min(feedBytes, bytes_.size() - at));
        }
        // A file cut short leaves `image_` partly filled but `complete_` false, and gives nothing.
        return complete_ ? std::move(image_) : std::nullopt;
    }

private:
    /// Text, colour profiles and the like, which a picture on a screen can do without; several are compressed too.
    static constexpr std::array<png_byte, 30> ignoredChunks{'i', 'C', 'C', 'P', 0, 'i', 'T', 'X', 't', 0,
                                                            't', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0,
                                                            's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0};
    // Each entry above takes five bytes, four letters and a zero, so 30 bytes make 6. The two must
    // change together.
    static constexpr int ignoredChunkCount = 6;
    /// The file goes to libpng in pieces of this size, so that reading can stop between two.
    static constexpr std::size_t feedBytes = 4096;
    static constexpr int adam7Passes = 7;

    static PngReader& of(png_structp png) { return *static_cast<PngReader*>(png_get_progressive_ptr(png)); }
    // libpng requires that an error handler does not return; the jump lands at the `setjmp` in
    // `read`.
    [[noreturn]] static void failed(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void warned(png_structp /*png*/, png_const_charp /*message*/) {}

    static void begun(png_structp png, png_infop info) {
        PngReader& reader = of(png);
        const png_uint_32 width = png_get_image_width(png, info);
        const png_uint_32 height = png_get_image_height(png, info);
        // Runs once the header is known and before any row is decoded, so a refused size costs no
        // pixels. `png_error` does not return.
        reader.image_ = blankImage(width, height, reader.maxSide_);
        if (!reader.image_)
            png_error(png, "refused size");
        // These bring every kind of PNG to four bytes a pixel: palettes and low depths are
        // expanded, 16 bits become 8, grey becomes three channels, blue comes first, and a file
        // without alpha gets 255.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, opaque, PNG_FILLER_AFTER);
        png_set_gamma(png, PNG_DEFAULT_sRGB, PNG_DEFAULT_sRGB);
        reader.lastPass_ = 0;
        if (png_set_interlace_handling(png) == adam7Passes) {
            // Small interlaced images have empty passes, and waiting for a row of one would miss
            // the end. An image 8 wide and 1 high has no pixels in passes 2, 4 and 6, so its last
            // is 5.
            for (int pass = 0; pass < adam7Passes; ++pass) {
                if (PNG_PASS_ROWS(height, pass) > 0 && PNG_PASS_COLS(width, pass) > 0)
                    reader.lastPass_ = pass;
            }
        }
        png_read_update_info(png, info);
        // `rowCame` places rows at this stride, so any other row size would write outside the
        // image.
        if (png_get_rowbytes(png, info) != std::size_t{width} * bytesPerPixel)
            png_error(png, "unexpected row size");
    }

    static void rowCame(png_structp png, png_bytep row, png_uint_32 rowNumber, int pass) {
        PngReader& reader = of(png);
        RawImage& image = *reader.image_;
        if (std::cmp_greater_equal(rowNumber, image.height))
            return;
        // An interlaced image comes in several passes over the same rows, so each row is merged
        // with what earlier passes left there.
        png_progressive_combine_row(png, bytesOf(image) + std::size_t{rowNumber} * image.width * bytesPerPixel, row);
        // The bottom row comes up in earlier passes too; only in the last one with pixels is the
        // picture whole.
        if (pass >= reader.lastPass_ && std::cmp_equal(rowNumber, image.height - 1))
            reader.complete_ = true;
    }

    static void ended(png_structp png, png_infop /*info*/) { of(png).complete_ = of(png).image_.has_value(); }

    Bytes bytes_;
    int maxSide_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::optional<RawImage> image_;
    int lastPass_ = 0;
    bool complete_ = false;
};

std::optional<RawImage> decodePng(Bytes bytes, int maxSide) {
    auto image = PngReader(bytes, maxSide).read();
    if (image)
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
    // TurboJPEG sets alpha to 255 for this format, so nothing needs premultiplying. The flag makes
    // a progressive file with an excessive number of scans fail instead of taking very long.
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
    // WebP, like PNG, stores colours that are not premultiplied.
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
    // Other containers start with these letters too; `WebPGetInfo` turns them away.
    if (bytes.starts_with("RIFF"))
        return decodeWebp(raw, maxSide);
    return std::nullopt;
}

std::string DesktopImageCodec::encodePng(const RawImage& image) const {
    RawImage straight = image;
    // PNG wants colours that are not premultiplied; the change is made in a copy, as the caller's
    // image must stay as it is.
    changeColours(straight, unpremultiplied);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;
    png.flags = PNG_IMAGE_FLAG_FAST; // it runs between two frames
    // An upper bound, so one write is enough; the call then sets `size` to the bytes really
    // written, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, bytesOf(straight), 0, nullptr) == 0)
        return {};
    return bytes.substr(0, size);
}

std::string DesktopImageCodec::encodeJpeg(const RawImage& image, int quality) const {
    RawImage flat = image;
    // JPEG has no alpha, so translucent pixels are laid over white first.
    changeColours(flat, overWhite);
    const JpegHandle jpeg(tjInitCompress());
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(jpeg.get(), bytesOf(flat), flat.width, 0, flat.height, TJPF_BGRA, &bytes, &size,
                                   TJSAMP_420, std::clamp(quality, 1, 100), 0);
    // TurboJPEG allocates the buffer, so `tjFree` must release it, after a failure too. The
    // returned string is a copy made before that.
    const Owned<unsigned char, tjFree> release(bytes);
    return result == 0 ? std::string(bytes, bytes + size) : std::string();
}

} // namespace tw

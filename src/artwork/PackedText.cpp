/*
 * Packs text into gzip's format and unpacks baked files again, wholly in memory. Reading reports a
 * missing and a damaged file alike as no text, while a failure to pack throws.
 */
#include "artwork/PackedText.h"

#include "artwork/SceneFiles.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace tw {
namespace {

/// Deflate's largest window, and gzip's header and trailer around the stream.
constexpr int gzipWindow = 15 + 16;
constexpr int memoryLevel = 9;

std::optional<std::string> unpack(const std::string& packed) {
    // zlib counts its input in a `uInt`, so a longer one could not be passed in one go.
    if (packed.size() > std::numeric_limits<uInt>::max())
        return {};
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindow) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string text;
    constexpr std::size_t piece = 64 * 1024;
    int result = Z_OK;
    while (result == Z_OK) {
        const std::size_t done = text.size();
        text.resize(done + piece);
        // Set anew on each pass, because growing the text may have moved it.
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + done);
        stream.avail_out = piece;
        result = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unused part: 70,000 bytes come as 65,536 and then 4,464. Input that breaks
        // off ends the loop with an error code.
        text.resize(done + piece - stream.avail_out);
    }
    // Bytes left over after the stream's end count as damage too.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? std::optional(std::move(text)) : std::nullopt;
}

} // namespace

std::string packText(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot deflate");
    // With `deflateBound` bytes of room, a single `deflate` call can finish, so any result but
    // Z_STREAM_END is a failure.
    std::string packed(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    // Comes before the throw, so that zlib's state is released on failure as well.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("cannot deflate");
    return packed;
}

std::optional<std::string> packedText(const std::string& name) {
    const auto packed = contentOf(name + std::string(packedEnding));
    return packed ? unpack(*packed) : std::nullopt;
}

} // namespace tw

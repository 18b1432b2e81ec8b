#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace tw {

/// A PNG file that declares a picture of `side` pixels a side, transparent, but whose compressed data inflate to
/// `inflatedBytes`: far more than the picture needs, at a thousand to one.
inline std::string inflatingPng(std::uint32_t side, std::size_t inflatedBytes) {
    const auto number = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto check = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return number(static_cast<std::uint32_t>(data.size())) + body + number(static_cast<std::uint32_t>(check));
    };
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string zeros(std::size_t{1} << 20, '\0');
    std::string compressed;
    std::string out(std::size_t{64} << 10, '\0');
    for (std::size_t left = inflatedBytes; left > 0;) {
        const std::size_t piece = std::min(left, zeros.size());
        left -= piece;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    const std::string header = number(side) + number(side) + std::string{8, 6, 0, 0, 0}; // 8 bits of RGBA
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", "");
}

} // namespace tw

/*
 * Stores one text per file behind a two-byte length, and checks on reading that the text is
 * complete and well-formed. One UTF-8 check serves both repair and reading: a text is accepted
 * only if repairing it would change nothing.
 */
#include "platform/CountedText.h"

namespace tw {
namespace {

constexpr std::size_t lengthBytes = 2;
constexpr std::size_t longestText = 0xFFFF;

unsigned byteAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]);
}

/// The length of the well-formed character that the text starts with, or 0.
std::size_t characterLength(std::string_view text) {
    const unsigned lead = byteAt(text, 0);
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    // A stray continuation byte, 0x80 to 0xBF, also gets 2 here; the test of the lead byte below
    // refuses it.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return 0;
    // Keeps the payload bits of the lead byte: for a length of 3 the mask is 0x0F, so 0xE2 gives
    // 2.
    unsigned code = lead & (0x7FU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byteAt(text, at) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byteAt(text, at) & 0x3F);
    }
    // E0 80 AF would decode to 0x2F, which fits in one byte, so it is refused.
    const bool overlong = code < (length == 4 ? 0x10000U : length == 3 ? 0x800U : 0x80U);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

} // namespace

std::string repairedUtf8(std::string_view text) {
    std::string repaired;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        repaired += length == 0 ? "?" : text.substr(0, length);
        // After a bad byte only that byte is skipped, so a good character right behind it
        // survives.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return repaired;
}

std::optional<std::string> readCountedText(const Files& files, const FilePath& file) {
    const auto bytes = files.read(file);
    if (!bytes || bytes->size() < lengthBytes)
        return std::nullopt;
    // Bytes 01 02 mean 258.
    const std::size_t length = byteAt(*bytes, 0) << 8 | byteAt(*bytes, 1);
    std::string text = bytes->substr(lengthBytes, length);
    // `substr` stops at the end of the file, so a cut-off text shows up as a shorter size. Bytes
    // beyond the stated length are ignored.
    if (text.size() != length || repairedUtf8(text) != text)
        return std::nullopt;
    return text;
}

bool writeCountedText(Files& files, const FilePath& file, std::string_view text) {
    if (text.size() > longestText)
        return false;
    const std::string length{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)};
    return files.write(file, length + std::string(text));
}

} // namespace tw

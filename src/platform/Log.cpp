/*
 * Walks a line one UTF-8 sequence at a time, copying what can be shown and replacing the rest with
 * escapes in ASCII. A byte that starts no valid sequence is escaped alone, and the walk resumes at
 * the next byte.
 */
#include "platform/Log.h"

#include <array>
#include <cstdio>

namespace tw {
namespace {

// Past the end this gives 0, which is no continuation byte, so a sequence cut off by the end of
// the line fails without a length check.
unsigned byteAt(std::string_view text, std::size_t at) {
    return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U;
}

/// The length of the well-formed UTF-8 sequence that starts the text; 0 if there is none.
std::size_t sequenceLength(std::string_view text) {
    const unsigned first = byteAt(text, 0);
    const unsigned second = byteAt(text, 1);
    std::size_t length = 0;
    if (first < 0x80U)
        return 1;
    // Lead bytes 0x80 to 0xC1 and those from 0xF5 up match no branch and leave the length at 0.
    if (first >= 0xC2U && first < 0xE0U)
        length = 2;
    else if (first >= 0xE0U && first < 0xF0U)
        length = 3;
    else if (first >= 0xF0U && first < 0xF5U)
        length = 4;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byteAt(text, at) & 0xC0U) != 0x80U)
            return 0;
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF.
    const bool outOfRange = (first == 0xE0U && second < 0xA0U) || (first == 0xEDU && second >= 0xA0U) ||
                            (first == 0xF0U && second < 0x90U) || (first == 0xF4U && second >= 0x90U);
    return outOfRange ? 0 : length;
}

void appendEscape(std::string& out, const char* format, unsigned value) {
    std::array<char, 8> escape{};
    std::snprintf(escape.data(), escape.size(), format, value);
    out += escape.data();
}

} // namespace

std::string printable(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    while (!line.empty()) {
        const unsigned first = byteAt(line, 0);
        const std::size_t length = sequenceLength(line);
        // C1 controls are U+0080 to U+009F, encoded as C2 80 to C2 9F. The second byte equals the
        // code point, which is why it alone is printed below.
        const bool isC1 = length == 2 && first == 0xC2U && byteAt(line, 1) < 0xA0U;
        if (length == 0 || first < 0x20U || first == 0x7FU)
            appendEscape(out, "\\x%02x", first);
        else if (isC1)
            appendEscape(out, "\\u%04x", byteAt(line, 1));
        else
            out.append(line.substr(0, length));
        line.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

} // namespace tw

/*
 * Escapes text for use in an address and back again, and tells by its scheme whether an address
 * leads to the web or to the store. The functions share no state and work on single bytes, so a
 * letter outside ASCII becomes several escapes in a row.
 */
#include "platform/Url.h"

#include <algorithm>
#include <charconv>

namespace tw {
namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isUnreserved(char c) {
    const char letter = lowerAscii(c);
    return (letter >= 'a' && letter <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

// Lower-cases the address alone, so `scheme` has to be given in lower case. The size test also
// refuses an address that is the bare scheme with nothing after it.
bool hasScheme(std::string_view address, std::string_view scheme) {
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return address.size() > scheme.size() && std::ranges::none_of(address, isControl) &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lowerAscii);
}

} // namespace

std::string percentEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c) || keep.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return encoded;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // An escape needs two characters after the sign: in "%4" the index 0 + 2 reaches the size
        // 2, so decoding fails.
        if (i + 2 >= text.size())
            return std::nullopt;
        const char* const digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Checks that both digits were read: "%4G" stops after the 4.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
            return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

bool isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

bool isStoreAddress(std::string_view address) {
    return hasScheme(address, "market://");
}

} // namespace tw

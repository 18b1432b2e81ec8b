#pragma once

#include <string_view>
#include <vector>

namespace tw {

/// The characters of a UTF-8 text, each as the bytes that it takes.
inline std::vector<std::string_view> charactersOf(std::string_view text) {
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && continues(text[length]))
            ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

} // namespace tw

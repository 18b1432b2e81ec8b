#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// The pieces between commas, empty ones included.
inline std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == ',')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

inline std::string joinWithCommas(const std::vector<std::string>& pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += (&piece == pieces.data() ? "" : ",") + piece;
    return text;
}

} // namespace tw

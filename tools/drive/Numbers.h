#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tw {

/// Throws unless the whole text is one finite number.
template <class Number>
Number parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value)))
        throw std::invalid_argument("'" + std::string(text) + "' is not a number of the right kind");
    return value;
}

/// The same for a whole number that is not negative.
inline int parseCount(std::string_view text) {
    const int count = parseNumber<int>(text);
    if (count < 0)
        throw std::invalid_argument("'" + std::string(text) + "' is negative");
    return count;
}

} // namespace tw

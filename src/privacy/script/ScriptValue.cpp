/*
 * Converts script values between truth value, number, integer and text. toNumber is the centre:
 * toInt and toText build on it, as does toBool for all but text. Text becomes a number through
 * readNumber, which deals with blanks and one sign and leaves the digits to readUnsigned. What
 * cannot be read becomes not-a-number instead of an error.
 */
#include "privacy/script/ScriptValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace tw {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

std::string shortestText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it loses its sign here.
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                   plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {digits.data(), end.ptr};
}

// from_chars takes no "0x", so the prefix is removed first: "0x2767B0" gives 2582448. The whole
// text must be used up, which makes "12px" not-a-number, as is a bare "0x" or a number out of
// range.
double readUnsigned(std::string_view text) {
    auto format = std::chars_format::general;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        format = std::chars_format::hex;
        if (!std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; }))
            return notANumber;
    } else if (text.find_first_of("0123456789.") != 0) {
        return notANumber; // from_chars would accept "inf", "nan" and a second sign
    }
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number, format);
    return read.ec == std::errc{} && read.ptr == end ? number : notANumber;
}

} // namespace

// Blank text counts as 0, but a sign alone is not-a-number.
double readNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    if (text.front() == '-')
        return -readUnsigned(text.substr(1));
    return readUnsigned(text.substr(text.front() == '+' ? 1 : 0));
}

// Any text but the empty one is true, even "0" and "false". Null is false, as its number is
// not-a-number.
bool ScriptValue::toBool() const {
    if (const auto* text = std::get_if<std::string>(&value_))
        return !text->empty();
    const double number = toNumber();
    return number != 0 && !std::isnan(number);
}

double ScriptValue::toNumber() const {
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int32_t>(&value_))
        return *integer;
    if (const auto* real = std::get_if<double>(&value_))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value_))
        return readNumber(*text);
    return notANumber;
}

// Drops the fraction and wraps to 32 bits: 4294967301 gives 5 and 3000000000 gives -1294967296.
// fmod comes first because converting a double too large for 64 bits is undefined.
std::int32_t ScriptValue::toInt() const {
    const double number = toNumber();
    if (!std::isfinite(number))
        return 0;
    constexpr double wrap = 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(number, wrap)));
}

std::string ScriptValue::toText() const {
    if (isNull())
        return "null";
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag ? "true" : "false";
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    // Integers pass through double without loss, as it holds every 32-bit value exactly.
    return shortestText(toNumber());
}

} // namespace tw

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tw {

/// A value of the consent script: null, a Boolean, an integer, a real or a text. Each converts to any other.
class ScriptValue {
public:
    using Variant = std::variant<std::monostate, bool, std::int32_t, double, std::string>;

    ScriptValue() = default;
    ScriptValue(bool value) : value_(value) {}
    ScriptValue(std::int32_t value) : value_(value) {}
    ScriptValue(double value) : value_(value) {}
    ScriptValue(std::string value) : value_(std::move(value)) {}
    ScriptValue(const char* value) : value_(std::string(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Variant& variant() const { return value_; }

    /// False for null, 0, not-a-number and the empty text; the text "false" is true.
    bool toBool() const;
    /// Not-a-number for null and for a text that spells no number.
    double toNumber() const;
    /// Cut toward zero and wrapped to 32 bits; 0 for whatever is not a number.
    std::int32_t toInt() const;
    /// "null", "true", a number's shortest decimal form, or the text itself.
    std::string toText() const;

    bool operator==(const ScriptValue&) const = default;

private:
    Variant value_;
};

/// The decimal or "0x" number that a whole text spells, white space aside; 0 for no text, else not-a-number.
double readNumber(std::string_view text);

} // namespace tw

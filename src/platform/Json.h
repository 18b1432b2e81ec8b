#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A value of a JSON text that came from outside. Reading never throws: whatever is malformed, absent, null or of
/// the wrong type reads as missing, and so does everything below it.
class Json {
public:
    /// A missing value.
    Json() = default;
    static Json parse(std::string_view text);

    explicit operator bool() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view key) const;
    /// An array's elements, or the first `most` of them.
    std::vector<Json> elements(std::size_t most = static_cast<std::size_t>(-1)) const;

    /// A text as it is, a number or Boolean as JSON spells it; else empty.
    std::string text() const;
    /// The whole part of a number, or of a text that spells one; 1 for true; else 0.
    int integer() const;
    /// False for false, 0, the empty text and a missing value.
    bool isTrue() const;

    /// The value as a JSON text.
    std::string dump() const;
    /// A text as a JSON string, quotes included.
    static std::string quoted(const std::string& text);

private:
    Json below(const void* node) const;

    /// Points at one node, and keeps the whole document alive.
    std::shared_ptr<const void> value_;
};

} // namespace tw

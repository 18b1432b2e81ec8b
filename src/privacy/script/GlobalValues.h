#pragma once

#include "privacy/script/ScriptValue.h"

#include <map>
#include <string>
#include <string_view>

namespace tw {

/// The global consent values, where the consent decision lives. A name's prefix ("int", "num", "str", "bol") gives
/// the value's type.
class GlobalValues {
public:
    using Entries = std::map<std::string, ScriptValue, std::less<>>;

    /// Null for a name that is absent or holds null.
    ScriptValue get(std::string_view name) const;
    /// Converts the value to the name's type. A name without one of the four prefixes is not stored.
    void set(std::string_view name, const ScriptValue& value);
    /// Stores the value as it is.
    void setRaw(std::string_view name, ScriptValue value);
    /// Makes the name absent again.
    void remove(std::string_view name);

    const Entries& entries() const { return entries_; }

    /// A JSON object that keeps each value's type, for the consent store.
    std::string serialise() const;
    /// A damaged text gives no values.
    static GlobalValues deserialise(const std::string& text);

private:
    Entries entries_;
};

} // namespace tw

/*
 * Keeps named values in a map and converts them to the type that the name's prefix asks for, both
 * in set and in get. The second conversion matters because setRaw, and deserialise through it,
 * store values unconverted. serialise and deserialise turn the whole map into JSON text and back.
 */
#include "privacy/script/GlobalValues.h"

#include "privacy/script/ScriptSyntax.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace tw {
namespace {

/// The value in the type that the name asks for; nothing for a name without a type.
std::optional<ScriptValue> typed(std::string_view name, const ScriptValue& value) {
    const auto prefix = script::prefixOf(name);
    if (prefix != "int" && prefix != "num" && prefix != "str" && prefix != "bol")
        return std::nullopt;
    // The text "null" counts as null under each of the four prefixes, so set never stores that
    // word as text.
    if (value.toText() == "null")
        return ScriptValue{};
    if (prefix == "int")
        return value.toInt();
    if (prefix == "num")
        return value.toNumber();
    if (prefix == "str")
        return value.toText();
    return value.toBool();
}

nlohmann::json toJson(const ScriptValue& value) {
    return std::visit(
        [&value]<class T>(const T& held) -> nlohmann::json {
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, double>)
                // JSON has no not-a-number; its text reads back as one.
                return std::isfinite(held) ? nlohmann::json(held) : nlohmann::json(value.toText());
            else
                return held;
        },
        value.variant());
}

ScriptValue fromJson(const nlohmann::json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    // is_number is true of integers as well, so they are tested first to remain integers.
    if (json.is_number_integer())
        return json.get<std::int32_t>();
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    // JSON null, arrays and objects all end up as null.
    return {};
}

} // namespace

ScriptValue GlobalValues::get(std::string_view name) const {
    const auto found = entries_.find(name);
    // A name without a type can only have come in through setRaw; its value is returned as held.
    return found == entries_.end() ? ScriptValue{} : typed(name, found->second).value_or(found->second);
}

// Setting `int_a` to "12.7" stores the integer 12.
void GlobalValues::set(std::string_view name, const ScriptValue& value) {
    if (auto converted = typed(name, value))
        setRaw(name, std::move(*converted));
}

void GlobalValues::setRaw(std::string_view name, ScriptValue value) {
    entries_.insert_or_assign(std::string(name), std::move(value));
}

void GlobalValues::remove(std::string_view name) {
    if (const auto found = entries_.find(name); found != entries_.end())
        entries_.erase(found);
}

std::string GlobalValues::serialise() const {
    auto object = nlohmann::json::object();
    for (const auto& [name, value] : entries_)
        object[name] = toJson(value);
    // By default dump throws on text that is not valid UTF-8; `replace` writes a substitute
    // character instead.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

GlobalValues GlobalValues::deserialise(const std::string& text) {
    GlobalValues values;
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object,
    // so the result stays empty.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_object()) {
        for (const auto& entry : object.items())
            values.setRaw(entry.key(), fromJson(entry.value()));
    }
    return values;
}

} // namespace tw

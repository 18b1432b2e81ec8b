/*
 * Wraps a parsed document so that each lookup gives a value of the same kind, missing or not.
 * Parsing first scans the raw text for its nesting, then builds one shared, constant document.
 * Values taken from it point into that document and share its ownership, so they stay valid after
 * the first value is gone. JSON null is turned into the missing value both at the top and below
 * it.
 */
#include "platform/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace tw {
namespace {

using Node = nlohmann::json;

/// Writing a value out recurses, so a deeper one could overflow the stack.
constexpr int deepestNesting = 64;

// A missing value is read as a null node, so callers need no check for a null pointer.
const Node& nodeOf(const std::shared_ptr<const void>& value) {
    static const Node missing;
    return value ? *static_cast<const Node*>(value.get()) : missing;
}

bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // Brackets inside strings do not count, and a backslash there skips the next character, so
    // that an escaped quote does not end the string. The scan stops as soon as the depth reaches
    // 65.
    for (std::size_t at = 0; at < text.size() && depth <= deepestNesting; ++at) {
        const char c = text[at];
        if (inString && c == '\\')
            ++at;
        else if (c == '"')
            inString = !inString;
        else if (!inString)
            depth += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0;
    }
    return depth > deepestNesting;
}

std::string written(const Node& node) {
    // With `replace`, bytes that are not UTF-8 are written as U+FFFD; the default handler would
    // throw.
    return node.dump(-1, ' ', false, Node::error_handler_t::replace);
}

} // namespace

Json Json::parse(std::string_view text) {
    Json json;
    if (nestsTooDeeply(text))
        return json;
    auto document = std::make_shared<const Node>(Node::parse(text, nullptr, false));
    if (!document->is_discarded() && !document->is_null())
        json.value_ = std::move(document);
    return json;
}

Json Json::below(const void* node) const {
    Json json;
    // The pointer shares ownership of the whole document but points at the node.
    if (!static_cast<const Node*>(node)->is_null())
        json.value_ = {value_, node};
    return json;
}

bool Json::isObject() const {
    return nodeOf(value_).is_object();
}

bool Json::isArray() const {
    return nodeOf(value_).is_array();
}

Json Json::operator[](std::string_view key) const {
    const Node& node = nodeOf(value_);
    // `find` returns `end()` for anything but an object, so no type check is needed.
    const auto found = node.find(key);
    return found == node.end() ? Json() : below(&*found);
}

std::vector<Json> Json::elements(std::size_t most) const {
    std::vector<Json> found;
    const Node& node = nodeOf(value_);
    // The array check matters because an object has a size too, but throws when indexed by number.
    for (std::size_t index = 0; isArray() && index < std::min(most, node.size()); ++index)
        found.push_back(below(&node[index]));
    return found;
}

std::string Json::text() const {
    const Node& node = nodeOf(value_);
    if (node.is_string())
        return node.get<std::string>();
    return node.is_number() || node.is_boolean() ? written(node) : "";
}

int Json::integer() const {
    if (nodeOf(value_).is_boolean())
        return isTrue() ? 1 : 0;
    const std::string spelled = text();
    const char* const end = spelled.data() + spelled.size();
    double number = 0;
    // The whole text must be a number: "12px" gives 0, not 12.
    if (std::from_chars(spelled.data(), end, number).ptr != end)
        return 0;
    // Converting a double outside the range of int is undefined, so 3e9 gives 0. Within it the
    // fraction is dropped: -2.7 gives -2.
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

bool Json::isTrue() const {
    const Node& node = nodeOf(value_);
    // Numbers compare by value, so 0.0 is false as well. Arrays and objects are true even when
    // empty, and so is the text "0".
    return *this && node != false && node != 0 && node != ""; // NOLINT(readability-container-size-empty)
}

std::string Json::dump() const {
    return written(nodeOf(value_));
}

std::string Json::quoted(const std::string& text) {
    return written(Node(text));
}

} // namespace tw

/*
 * Splits a picture's name into prop, part and tints, and joins them again.
 */
#include "artwork/PropName.h"

namespace tw {

PropName PropName::parse(std::string_view text) {
    PropName name;
    // Takes tints off the end: "bowl.front@pink,choc" yields "choc", then "pink", each put in
    // front to keep their order.
    for (auto mark = text.find_last_of("@,"); mark != std::string_view::npos; mark = text.find_last_of("@,")) {
        name.tints.emplace(name.tints.begin(), text.substr(mark + 1));
        text = text.substr(0, mark);
    }
    const auto dot = text.find('.');
    name.prop = text.substr(0, dot);
    if (dot != std::string_view::npos) {
        name.part = text.substr(dot + 1);
    }
    return name;
}

std::string PropName::text() const {
    std::string result = part.empty() ? prop : prop + '.' + part;
    char mark = '@';
    for (const auto& tint : tints) {
        result += mark + tint;
        mark = ',';
    }
    return result;
}

} // namespace tw

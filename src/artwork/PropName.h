#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// The three pieces of a picture's name, as in "bowl.front@pink,choc".
struct PropName {
    std::string prop;
    std::string part;               ///< Empty for the prop's first part.
    std::vector<std::string> tints; ///< Materials or RRGGBB colours; empty for the prop's own.

    static PropName parse(std::string_view text);

    std::string text() const;
    PropName withPart(std::string otherPart) const { return {prop, std::move(otherPart), tints}; }
    PropName untinted() const { return {prop, part, {}}; }
};

} // namespace tw

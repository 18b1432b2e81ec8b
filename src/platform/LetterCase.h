#pragma once

#include <string>
#include <string_view>

namespace tw {

/// Upper and lower case of UTF-8 text, by Unicode's rules.
class LetterCase {
public:
    virtual ~LetterCase() = default;

    virtual std::string upper(std::string_view text) const = 0;
    virtual std::string lower(std::string_view text) const = 0;
};

} // namespace tw

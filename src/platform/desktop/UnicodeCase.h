#pragma once

#include "platform/LetterCase.h"

namespace tw {

/// Case conversion by GLib's Unicode tables.
class UnicodeCase : public LetterCase {
public:
    std::string upper(std::string_view text) const override;
    std::string lower(std::string_view text) const override;
};

} // namespace tw

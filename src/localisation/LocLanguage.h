#pragma once

#include <string>

namespace tw {

/// One language of a dictionary: its table, and the names that `LanguageEntry` explains.
struct LocLanguage {
    /// The table's whole text.
    std::string strFile;
    std::string iconLabel;
    std::string shortCode;
    std::string displayName;
};

} // namespace tw

#pragma once

#include <string>
#include <string_view>

namespace tw {

class LetterCase;

/// What is done to a text's letters before it is shown. Only blanks separate words.
enum class CaseMode {
    caseNo,
    caseUp,
    caseLow,
    caseUpFirst,    ///< Upper case for the first character of the first word.
    caseUpFirstAll, ///< The same for every word.
};

std::string applyCase(std::string_view text, CaseMode mode, const LetterCase& letterCase);

} // namespace tw

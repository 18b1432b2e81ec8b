#include "localisation/CaseMode.h"

#include "localisation/Utf8.h"
#include "platform/LetterCase.h"

namespace tw {

namespace {

std::string capitalise(std::string_view text, bool everyWord, const LetterCase& letterCase) {
    std::string result;
    bool wordAwaited = true;
    for (const std::string_view character : charactersOf(text)) {
        result += wordAwaited ? letterCase.upper(character) : std::string(character);
        wordAwaited = character == " " && (wordAwaited || everyWord);
    }
    return result;
}

} // namespace

std::string applyCase(std::string_view text, CaseMode mode, const LetterCase& letterCase) {
    switch (mode) {
    case CaseMode::caseUp: return letterCase.upper(text);
    case CaseMode::caseLow: return letterCase.lower(text);
    case CaseMode::caseUpFirst:
    case CaseMode::caseUpFirstAll: return capitalise(text, mode == CaseMode::caseUpFirstAll, letterCase);
    case CaseMode::caseNo: break;
    }
    return std::string(text);
}

} // namespace tw

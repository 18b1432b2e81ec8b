#pragma once

#include <array>
#include <string_view>

namespace tw {

/// How one language entry is named in files, in the store and in the picker.
struct LanguageEntry {
    /// Ends the names of its text tables.
    std::string_view resourceId;
    /// The frame label of its flag; unlike the short code, no two entries share it.
    std::string_view iconLabel;
    /// Stored as the player's choice, and compared with the device's language.
    std::string_view shortCode;
    std::string_view displayName;
};

/// The entries of both dictionaries, in the picker's order. The first is the fallback and the reserve.
inline constexpr auto languageEntries = std::to_array<LanguageEntry>({
    {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},    {"RU", "ru", "RU", "русский"},
    {"FR", "fr", "FR", "français"},     {"AR", "es_ar", "AR", "español"},    {"MX", "es_mx", "MX", "español"},
    {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},     {"NL", "nl", "NL", "nederlands"},
    {"ZH", "zh", "ZH", "中文"},         {"DE", "de", "DE", "deutsch"},       {"ES", "es", "ES", "español"},
    {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},        {"PL", "pl", "PL", "język polski"},
    {"SV", "sv", "SV", "svenska"},      {"TR", "tr", "TR", "türkçe"},        {"KO", "ko", "KO", "한국어"},
    {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"}, {"TH", "th", "TH", "ไทย"},
    {"DA", "da", "DA", "dansk"},        {"FI", "fi", "FI", "suomi"},         {"HU", "hu", "HU", "magyar"},
    {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},   {"CS", "cs", "CS", "čeština"},
});

} // namespace tw

/*
 * Parses lines of the form key=text into a map and answers lookups from it, turning to a second
 * dictionary built from the reserve table when a text is missing or empty. Parsing replaces the
 * map alone, so the reserve outlives a change of language.
 */
#include "localisation/LocalizationDictionary.h"

#include "localisation/Utf8.h"
#include "platform/Log.h"

#include <algorithm>

namespace tw {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// In characters, the CR included.
constexpr std::size_t shortestEntryLine = 5;

} // namespace

std::optional<std::string> LocalizationDictionary::getTxt(TextKey key) const {
    const auto entry = dic_.find(key);
    if (entry != dic_.end() && !entry->second.empty())
        return entry->second;
    logError("::getTxt text is absent: " + std::string(key));
    // The reserve has no reserve of its own, so the lookup ends after one step.
    if (reserveDictionary_)
        return reserveDictionary_->getTxt(key);
    return entry == dic_.end() ? std::nullopt : std::optional(entry->second);
}

void LocalizationDictionary::parseAndFillDic(std::string_view table) {
    dic_.clear();
    if (table.starts_with(byteOrderMark))
        table.remove_prefix(byteOrderMark.size());
    for (int number = 1; !table.empty(); ++number) {
        const std::string_view line = table.substr(0, table.find('\n'));
        parseLine(line, number);
        // The last line may lack a line feed, and removing more than is left would be undefined.
        table.remove_prefix(std::min(line.size() + 1, table.size()));
    }
}

void LocalizationDictionary::setReserveDictionary(std::string_view table) {
    reserveDictionary_ = std::make_unique<LocalizationDictionary>(log_);
    reserveDictionary_->parseAndFillDic(table);
}

void LocalizationDictionary::parseLine(std::string_view line, int number) {
    const auto characters = charactersOf(line);
    if (characters.size() < shortestEntryLine || line.starts_with('/') || line.starts_with(' '))
        return;
    const std::size_t sign = line.find('=');
    if (sign == std::string_view::npos) {
        logError("sign '=' not exist in line:" + std::to_string(number));
        return;
    }
    // The last character is taken for the CR, whatever it is.
    std::string text(line.substr(sign + 1));
    // The whole character goes, so a multi-byte one is not cut in half. For "play=" the text is
    // already empty, and the minimum keeps the size from wrapping below zero.
    text.resize(text.size() - std::min(text.size(), characters.back().size()));
    std::ranges::replace(text, '\\', '\n');
    dic_[std::string(line.substr(0, sign))] = std::move(text);
}

void LocalizationDictionary::logError(const std::string& message) const {
    log_.debug("[!!!LOCALISATION ERROR!!!] " + message);
}

} // namespace tw

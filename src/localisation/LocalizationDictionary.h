#pragma once

#include "localisation/TextKeys.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tw {

class Log;

/// The texts of one table, and a reserve that answers for those it lacks. docs/localisation.md gives the format.
class LocalizationDictionary {
public:
    explicit LocalizationDictionary(Log& log) : log_(log) {}

    /// The key's text, or else the reserve's. Nothing, as opposed to an empty text, when the key is unknown.
    std::optional<std::string> getTxt(TextKey key) const;

    /// Replaces every entry with those of the table.
    void parseAndFillDic(std::string_view table);
    void setReserveDictionary(std::string_view table);

private:
    void parseLine(std::string_view line, int number);
    void logError(const std::string& message) const;

    Log& log_;
    std::map<std::string, std::string, std::less<>> dic_;
    std::unique_ptr<LocalizationDictionary> reserveDictionary_;
};

} // namespace tw

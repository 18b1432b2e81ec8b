#pragma once

#include "localisation/CaseMode.h"
#include "localisation/LocLanguage.h"
#include "localisation/LocalizationDictionary.h"
#include "localisation/TextFit.h"
#include "stage/Actor.h"

#include <vector>

namespace tw {

struct LanguageEntry;
struct Platform;

/// How `locText` shows a key's text.
struct LocTextOptions {
    /// From 1 to 999.
    int maxLine = 3;
    CaseMode toCase = CaseMode::caseNo;
    /// Moves the field so that the text is centred where the box's middle was.
    bool toCenter = true;
};

/// How `writeInArea` shows a text.
struct AreaOptions {
    int maxLine = 1;
    /// The first size tried; by default the field's own.
    std::optional<int> size{};
    bool toCenter = true;
};

/// The engine of every dictionary: it chooses a language and remembers it, fits texts into fields, and fills those
/// fields again when the language changes. It does not keep the fields alive.
class Localization : public LocalizationDictionary {
public:
    virtual ~Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// Fits the key's text into the field, from one above the field's own size downwards. A field's first call fixes
    /// its key and options for good. A key without a text shows between "!!!" marks.
    void locText(TextField& field, TextKey key, const LocTextOptions& options = {});
    /// The same for a text that is not in the dictionary. A field's first call fixes its options, not its text.
    void writeInArea(TextField& field, std::string text, const AreaOptions& options = {});
    /// Fills every field again: those of `locText`, then those of `writeInArea`.
    void redrawTextFieldsText();
    void redrawAreas();

    const std::vector<LocLanguage>& languages() const { return arrLang_; }
    const LocLanguage& langNow() const { return *langNow_; }
    /// Changes to the stored language, else to the device's, else to the first.
    void loadCookiesOrUseOSlangOrSetDefault();
    /// Stores the choice and redraws. `language` is one of `languages()`.
    virtual void changeLang(const LocLanguage& language);

    const LetterCase& letterCase() const;

protected:
    /// Reads a table for each of `languageEntries` and chooses a language. A table's path in the install folder is
    /// `tablePrefix`, the entry's resource id and ".txt".
    Localization(const Platform& platform, std::string_view tablePrefix, std::string_view logName = "Localization");

    Log& log() const;

private:
    struct Area {
        Ref<TextField> field;
        TextFit fit;
    };
    struct KeyedText {
        Ref<TextField> field;
        TextFit fit;
        std::string key;
        CaseMode toCase;
    };

    void addLanguage(const LanguageEntry& entry, std::string_view tablePrefix);
    /// The stored language, else the first of the device's that has an entry, else the first entry.
    const LocLanguage& preferredLanguage() const;
    /// The entry of a short code, if any; of two, the one with the icon label, else the later.
    const LocLanguage* withCode(const std::string& code, const std::optional<std::string>& icon) const;
    void setLanguage(const LocLanguage& language);
    void fill(const KeyedText& text) const;
    /// What the current language adds to every fitted size.
    int sizeAdditive() const;

    const Platform& platform_;
    std::vector<LocLanguage> arrLang_;
    const LocLanguage* langNow_ = nullptr;
    std::vector<KeyedText> redrawList_;
    std::vector<Area> redrawListAreas_;
};

} // namespace tw

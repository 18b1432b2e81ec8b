/*
 * Reads the text tables of all languages up front, then keeps one of them parsed as the current
 * dictionary and the first as the reserve. Each field that is given a text is remembered with its
 * first fit, so a change of language can store the choice, parse the new table and fit the
 * remembered fields again. The lists do not own the fields: entries whose field is gone are
 * dropped before a list is used.
 */
#include "localisation/Localization.h"

#include "localisation/Languages.h"
#include "platform/Platform.h"
#include "stage/TextField.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr auto storeName = "localization";
constexpr auto codeKey = "loc";
/// The code alone cannot tell Argentine Spanish from Arabic, or the two English entries apart.
constexpr auto iconKey = "icon";
/// A stored code is read as the first letters of its older, longer forms.
constexpr std::size_t storedCodeLength = 2;
/// A device's language tag names the language before these, and its region or encoding after.
constexpr auto regionSeparators = "-_.";
constexpr int mostLines = 999;

constexpr std::pair<std::string_view, int> langSizeAdditive[] = {{"SV", -2}, {"FR", -1}, {"PL", -1}};

TextFit fitOf(int maxLine, int largestSize, bool toCenter, double centreLine) {
    return {.maxLines = std::clamp(maxLine, 1, mostLines),
            .largestSize = largestSize,
            .centreLine = toCenter ? std::optional(centreLine) : std::nullopt};
}

double middleOf(const TextField& field) {
    return field.y + field.box.height / 2;
}

template <class Entry>
void dropGoneFields(std::vector<Entry>& entries) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.field; });
}

/// The entry that the field's first call made; `candidate` if this is that call.
template <class Entry>
const Entry& firstEntry(std::vector<Entry>& entries, Entry candidate) {
    dropGoneFields(entries);
    const auto known =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.field.get() == candidate.field.get(); });
    // A known field keeps its first fit, because fitting overwrites the field's size and may move
    // it. Measured again, a `locText` field of size 20 that was shrunk to 14 would start from 15
    // instead of 21.
    return known != entries.end() ? *known : entries.emplace_back(std::move(candidate));
}

} // namespace

Localization::Localization(const Platform& platform, std::string_view tablePrefix, std::string_view logName)
    : LocalizationDictionary(platform.log), platform_(platform) {
    log().debug("[" + std::string(logName) + " v1.73]");
    for (const LanguageEntry& entry : languageEntries)
        addLanguage(entry, tablePrefix);
    // All tables are in before a language is chosen: the current language is a pointer into
    // `arrLang_`, which growing the vector could leave dangling.
    setLanguage(preferredLanguage());
    setReserveDictionary(arrLang_.front().strFile);
}

void Localization::addLanguage(const LanguageEntry& entry, std::string_view tablePrefix) {
    const std::string path = std::string(tablePrefix).append(entry.resourceId).append(".txt");
    const auto table = platform_.files.read({Folder::Install, path});
    if (!table)
        log().fault("no text table " + path);
    // The entry is added even without a table. Its empty text parses to no keys, so its texts come
    // from the reserve.
    arrLang_.push_back({table.value_or(""), std::string(entry.iconLabel), std::string(entry.shortCode),
                        std::string(entry.displayName)});
}

void Localization::locText(TextField& field, TextKey key, const LocTextOptions& options) {
    const TextFit fit =
        fitOf(options.maxLine, static_cast<int>(field.format.size) + 1, options.toCenter, std::trunc(middleOf(field)));
    fill(firstEntry(redrawList_, {field, fit, std::string(key), options.toCase}));
}

void Localization::writeInArea(TextField& field, std::string text, const AreaOptions& options) {
    const TextFit fit = fitOf(options.maxLine, options.size.value_or(static_cast<int>(field.format.size)),
                              options.toCenter, middleOf(field));
    fitText(field, std::move(text), firstEntry(redrawListAreas_, {field, fit}).fit, sizeAdditive());
}

void Localization::redrawTextFieldsText() {
    dropGoneFields(redrawList_);
    for (const KeyedText& text : redrawList_)
        fill(text);
    redrawAreas();
}

void Localization::redrawAreas() {
    dropGoneFields(redrawListAreas_);
    for (const Area& area : redrawListAreas_)
        fitText(*area.field, area.field->text, area.fit, sizeAdditive());
}

void Localization::loadCookiesOrUseOSlangOrSetDefault() {
    changeLang(preferredLanguage());
}

void Localization::changeLang(const LocLanguage& language) {
    // The language is set first, because the redraw looks up its keys in the new table and takes
    // its size correction from `langNow_`.
    setLanguage(language);
    redrawTextFieldsText();
}

const LetterCase& Localization::letterCase() const {
    return platform_.letterCase;
}

Log& Localization::log() const {
    return platform_.log;
}

const LocLanguage& Localization::preferredLanguage() const {
    const KeyValueStore& store = platform_.stores.open(storeName);
    const std::string stored = store.text(codeKey).value_or("");
    const auto icon = store.text(iconKey);
    const LocLanguage* found = nullptr;
    // A stored code that has no entry leads to the first entry; the device is asked only while
    // nothing is stored.
    if (!stored.empty()) {
        found = withCode(letterCase().upper(stored.substr(0, storedCodeLength)), icon);
    } else {
        for (const std::string& tag : platform_.device.languages) {
            // The tag "pt-BR" becomes "PT" and so finds the entry `pt`, not `br`. A tag without a
            // separator is taken whole.
            found = withCode(letterCase().upper(tag.substr(0, tag.find_first_of(regionSeparators))), icon);
            if (found != nullptr)
                break;
        }
    }
    return found != nullptr ? *found : arrLang_.front();
}

const LocLanguage* Localization::withCode(const std::string& code, const std::optional<std::string>& icon) const {
    // Of the entries that share the code: the one that was picked, or else the last.
    const LocLanguage* found = nullptr;
    for (const LocLanguage& language : arrLang_) {
        if (language.shortCode != code)
            continue;
        // Code "AR" with the icon "es_ar" stops at Argentine Spanish; with no stored icon the loop
        // runs on to "ar", the later entry.
        if (language.iconLabel == icon)
            return &language;
        found = &language;
    }
    return found;
}

void Localization::setLanguage(const LocLanguage& language) {
    langNow_ = &language;
    KeyValueStore& store = platform_.stores.open(storeName);
    // This also runs for a language that was chosen automatically, so a language taken from the
    // device counts as the stored choice from then on.
    store.set(codeKey, language.shortCode);
    store.set(iconKey, language.iconLabel);
    store.flush();
    parseAndFillDic(language.strFile);
}

void Localization::fill(const KeyedText& text) const {
    std::string shown = getTxt(text.key).value_or("");
    // A key with an empty text is marked just like an unknown one.
    if (shown.empty())
        shown = "!!!" + text.key + "!!!";
    fitText(*text.field, applyCase(shown, text.toCase, letterCase()), text.fit, sizeAdditive());
}

int Localization::sizeAdditive() const {
    for (const auto& [code, additive] : langSizeAdditive) {
        if (code == langNow_->shortCode)
            return additive;
    }
    return 0;
}

} // namespace tw

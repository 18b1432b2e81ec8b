#pragma once

#include "stage/Colour.h"
#include "stage/Geometry.h"

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A mistake in a scene; the message starts with the file and the line.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value of a scene file: nothing, a word, a list or a map. It knows where it was written and whether anyone has
/// asked for it, so that a misspelt key cannot pass unnoticed. Every reader throws `SceneError` on the wrong form.
class Entry {
public:
    using Parameters = std::map<std::string, Entry, std::less<>>;

    static Entry parse(const std::string& yaml, const std::string& file);

    bool isNothing() const { return form_ == Form::Nothing; }
    bool isWord() const { return form_ == Form::Word; }
    bool isList() const { return form_ == Form::List; }
    bool isMap() const { return form_ == Form::Map; }

    /// The scene file, without its extension.
    const std::string& file() const { return file_; }
    /// Under which key it stands in its map.
    const std::string& key() const { return key_; }
    /// Another word, written in the same place.
    Entry saying(std::string word) const;

    const std::string& word() const;
    /// Also a sum of products, such as "$n*97-20" becomes.
    double number() const;
    int integer() const;
    bool flag() const;
    Point point() const;
    /// [left, top, right, bottom], or [width, height] around the origin.
    Rect rect() const;
    /// RRGGBB or RRGGBBAA.
    Colour colour() const;
    /// The members of a list or the values of a map.
    const std::vector<Entry>& items() const;
    /// The members of a list; anything else is a list of itself.
    std::vector<Entry> asList() const;

    /// A map's value, or null when it is absent or nothing.
    const Entry* find(std::string_view key) const;
    const Entry& operator[](std::string_view key) const;
    std::string word(std::string_view key, std::string fallback) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback = false) const;
    Point point(std::string_view key, Point fallback = {}) const;
    Parameters parameters(std::string_view key) const;

    /// The value that a table gives for this word.
    template <class Table>
    auto oneOf(const Table& table) const {
        std::string known;
        for (const auto& [name, value] : table) {
            if (name == word())
                return value;
            known.append(" ").append(name);
        }
        fail("'" + word() + "' is none of:" + known);
    }

    /// A map of this value alone.
    Entry under(std::string key) const;
    void erase(std::string_view key);
    void set(std::string key, Entry value);
    /// With "$name" and "${name}" replaced; a word that is only that becomes the parameter's list or map. A map leaves
    /// out its values under the keys `leftOut`, unread and uncopied.
    Entry with(const Parameters& parameters, std::initializer_list<std::string_view> leftOut = {}) const;

    /// A text that is the same for two entries just when they say the same in the same file.
    std::string fingerprint() const;

    void rejectUnreadKeys() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    enum class Form { Nothing, Word, List, Map };
    friend struct YamlReader;

    Entry substituteWord(const Parameters& parameters) const;
    /// Into one text, not a text for each value: a scene's parameters can hold a whole tree.
    void appendFingerprint(std::string& text) const;

    Form form_ = Form::Nothing;
    std::string key_;
    std::string word_;
    std::vector<Entry> items_;
    std::string file_;
    int line_ = 0;
    mutable bool read_ = false;
};

} // namespace tw

/*
 * Turns YAML text into a tree of entries, and reads typed values, filled-in copies and comparison
 * texts out of it. Parsing copies the YAML nodes into entries that carry their file and line, so a
 * mistake found much later can still name its place. Lookups by key mark the value they find as
 * read, and the check for unread keys relies on those marks, so it has to run after the lookups.
 * Substitution builds a new tree with the marks cleared and leaves its source as it was.
 */
#include "artwork/Entry.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tw {

struct YamlReader {
    // A null node matches none of the branches and keeps the form Nothing. The library counts
    // lines from 0, messages count from 1.
    static Entry read(const YAML::Node& node, const std::string& file) {
        Entry entry;
        entry.file_ = file;
        entry.line_ = node.Mark().line + 1;
        if (node.IsScalar()) {
            entry.form_ = Entry::Form::Word;
            entry.word_ = node.Scalar();
        } else if (node.IsSequence()) {
            entry.form_ = Entry::Form::List;
            for (const auto& item : node)
                entry.items_.push_back(read(item, file));
        } else if (node.IsMap()) {
            entry.form_ = Entry::Form::Map;
            for (const auto& pair : node) {
                Entry value = read(pair.second, file);
                value.key_ = pair.first.Scalar();
                // The key's line replaces that of the value, which may start further down.
                value.line_ = pair.first.Mark().line + 1;
                // Looking before adding makes the second of two equal keys the one that is
                // reported.
                if (std::ranges::count(entry.items_, value.key_, &Entry::key_) > 0)
                    value.fail("'" + value.key_ + "' is given twice");
                entry.items_.push_back(std::move(value));
            }
        }
        return entry;
    }
};

Entry Entry::parse(const std::string& yaml, const std::string& file) {
    try {
        return YamlReader::read(YAML::Load(yaml), file);
    } catch (const YAML::Exception& error) {
        throw SceneError(file + ".yaml:" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

// Neither the key nor the read mark is carried over; callers that need a key set it afterwards.
Entry Entry::saying(std::string word) const {
    Entry entry;
    entry.form_ = Form::Word;
    entry.word_ = std::move(word);
    entry.file_ = file_;
    entry.line_ = line_;
    return entry;
}

const std::string& Entry::word() const {
    if (!isWord())
        fail("'" + key_ + "' needs a single value here");
    return word_;
}

// Goes from left to right and keeps the last term open in `product`: plus and minus close it into
// `sum`, times and divide change it. "4*97-20" opens 4, makes it 388, closes that, opens -20 and
// returns 368. The first number is treated as if a plus stood before it. An empty word or an
// operator at the end fails, because no number follows.
double Entry::number() const {
    std::string text = word();
    std::erase(text, ' ');
    const char* at = text.data();
    const char* const end = at + text.size();
    double sum = 0;
    double product = 0;
    for (char sign = '+';; sign = *at++) {
        double value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{} || std::string_view("+-*/").find(sign) == std::string_view::npos)
            fail("'" + word_ + "' is no number");
        if (sign == '*' || sign == '/') {
            product *= sign == '*' ? value : 1 / value;
        } else {
            sum += product;
            product = sign == '+' ? value : -value;
        }
        at = next;
        if (at == end)
            return sum + product;
    }
}

int Entry::integer() const {
    // Halves go away from zero: 2.5 gives 3, and -2.5 gives -3.
    return static_cast<int>(std::lround(number()));
}

bool Entry::flag() const {
    return oneOf(std::array{std::pair{"true", true}, std::pair{"false", false}});
}

Point Entry::point() const {
    if (!isList() || items_.size() != 2)
        fail("'" + key_ + "' needs [x, y]");
    return {items_[0].number(), items_[1].number()};
}

Rect Entry::rect() const {
    if (isList() && items_.size() == 2)
        return Rect::around({}, items_[0].number(), items_[1].number());
    if (!isList() || items_.size() != 4)
        fail("'" + key_ + "' needs [left, top, right, bottom] or [width, height]");
    return {items_[0].number(), items_[1].number(), items_[2].number(), items_[3].number()};
}

Colour Entry::colour() const {
    // Six digits become opaque: FF8800 turns into FF8800FF, from which the shift takes FF8800 and
    // the mask an alpha of 255 / 255 = 1.
    const std::string digits = word().size() == 6 ? word_ + "FF" : word_;
    // `stoul` would also accept a sign or "0x", hence the check of each digit; eight of them just
    // fit 32 bits.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
        fail("'" + word_ + "' is no RRGGBB colour");
    const auto value = static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
    return Colour::rgb(value >> 8, (value & 0xFF) / 255.0);
}

const std::vector<Entry>& Entry::items() const {
    if (isWord())
        fail("'" + key_ + "' needs a list or a map, not '" + word_ + "'");
    return items_;
}

std::vector<Entry> Entry::asList() const {
    return isList() ? items_ : std::vector{*this};
}

// The pointer leads into `items_`, so it lasts only until this map is changed. A key without a
// value is marked as read too: it counts as absent, but is not rejected later.
const Entry* Entry::find(std::string_view key) const {
    const auto found = std::ranges::find(items_, key, &Entry::key_);
    if (!isMap() || found == items_.end())
        return nullptr;
    found->read_ = true;
    return found->isNothing() ? nullptr : &*found;
}

const Entry& Entry::operator[](std::string_view key) const {
    if (const Entry* value = find(key))
        return *value;
    // An absent value has no line, so the map's own is reported.
    fail("'" + std::string(key) + "' is missing");
}

// Here and in the overloads below, the fallback stands in for an absent or empty value only; one
// of the wrong form still throws.
std::string Entry::word(std::string_view key, std::string fallback) const {
    const Entry* value = find(key);
    if (value)
        return value->word();
    return fallback;
}

double Entry::number(std::string_view key, double fallback) const {
    const Entry* value = find(key);
    return value ? value->number() : fallback;
}

int Entry::integer(std::string_view key, int fallback) const {
    const Entry* value = find(key);
    return value ? value->integer() : fallback;
}

bool Entry::flag(std::string_view key, bool fallback) const {
    const Entry* value = find(key);
    return value ? value->flag() : fallback;
}

Point Entry::point(std::string_view key, Point fallback) const {
    const Entry* value = find(key);
    return value ? value->point() : fallback;
}

Entry::Parameters Entry::parameters(std::string_view key) const {
    Parameters result;
    // This marks the map as read, not the single values in it.
    if (const Entry* map = find(key)) {
        for (const Entry& value : map->items())
            result.emplace(value.key_, value);
    }
    return result;
}

Entry Entry::under(std::string key) const {
    Entry map = saying({});
    map.form_ = Form::Map;
    map.set(std::move(key), *this);
    return map;
}

void Entry::erase(std::string_view key) {
    std::erase_if(items_, [key](const Entry& value) { return value.key_ == key; });
}

// A replaced value moves to the end of the map. Both arguments are held by value, so they survive
// the erasure even if they were copied from this map.
void Entry::set(std::string key, Entry value) {
    erase(key);
    value.key_ = std::move(key);
    items_.push_back(std::move(value));
}

Entry Entry::with(const Parameters& parameters, std::initializer_list<std::string_view> leftOut) const {
    if (isWord())
        return substituteWord(parameters);
    Entry result = saying({});
    result.form_ = form_;
    result.items_.reserve(items_.size());
    for (const Entry& item : items_) {
        if (std::ranges::find(leftOut, item.key_) != leftOut.end())
            continue;
        const bool plainKey = item.key_.find('$') == std::string::npos;
        // `leftOut` is not passed on, so it holds for this level only.
        result.items_.push_back(item.with(parameters));
        // The filled copy comes back without a key. Keys can hold parameters as well.
        result.items_.back().key_ = plainKey ? item.key_ : saying(item.key_).substituteWord(parameters).word_;
    }
    return result;
}

Entry Entry::substituteWord(const Parameters& parameters) const {
    constexpr std::string_view nameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::string text = word_;
    for (auto at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        // In "${n}px" with n = 5, the name runs from 2 to 3 and four characters are replaced,
        // which gives "5px".
        const std::size_t brace = text[at + 1] == '{' ? 1 : 0;
        const std::size_t begin = at + 1 + brace;
        const std::size_t end = std::min(text.find_first_not_of(nameLetters, begin), text.size());
        const auto found = parameters.find(text.substr(begin, end - begin));
        // An unknown name stays as written, so a later call with other parameters can still fill
        // it.
        if (found == parameters.end())
            continue;
        // The word is nothing but the parameter, so the whole tree is taken. Filling that with no
        // parameters makes an unread copy and leaves any "$" in it alone.
        if (at == 0 && end + brace == text.size())
            return found->second.with({});
        text.replace(at, end + brace - at, found->second.word());
    }
    return saying(std::move(text));
}

std::string Entry::fingerprint() const {
    std::string text;
    appendFingerprint(text);
    return text;
}

void Entry::appendFingerprint(std::string& text) const {
    // The zero bytes keep key "ab" with word "c" apart from key "a" with word "bc". Line and read
    // mark stay out, so moving an entry within its file changes nothing.
    text.append(file_).append(1, '\0').append(key_).append(1, '\0').append(word_).append(1, '\0');
    text.push_back(static_cast<char>(form_));
    for (const Entry& item : items_) {
        text.push_back('(');
        item.appendFingerprint(text);
    }
    text.push_back(')');
}

// Checks the direct values of a map and does not descend; a list passes. The hint in the message
// is for text such as {prop: bowl@pink,choc}, where YAML splits at the comma and leaves "choc" as
// a key without a value.
void Entry::rejectUnreadKeys() const {
    for (const Entry& value : items_) {
        if (isMap() && !value.read_)
            value.fail("'" + value.key_ + "' means nothing here" +
                       (value.isNothing() ? " (inside [] or {}, quote a name that has a comma)" : ""));
    }
}

void Entry::fail(const std::string& message) const {
    throw SceneError(file_ + ".yaml:" + std::to_string(line_) + ": " + message);
}

} // namespace tw

/*
 * Keeps each store as a map in memory, read from its file once and written back as a whole.
 * Changes only mark the store; a flush, also made for every open store when the owner is
 * destroyed, does the writing. A file that fails to parse at any point counts as an empty store,
 * never as a partial one.
 */
#include "platform/Stores.h"

#include "platform/Url.h"

#include <charconv>

namespace tw {
namespace {

using Values = std::map<std::string, std::string>;

// A store is a percent-encoded "key=value" line for each entry between these two, which give away a cut-off file.
constexpr std::string_view firstLine = "store 1\n";
constexpr std::string_view lastLine = "end\n";

// One entry "a" with value "1" gives three lines: "store 1", "a=1" and "end".
std::string serialise(const Values& values) {
    std::string bytes(firstLine);
    for (const auto& [key, value] : values)
        bytes += percentEncode(key) + '=' + percentEncode(value) + '\n';
    return bytes.append(lastLine);
}

Values parse(std::string_view bytes) {
    if (!bytes.starts_with(firstLine))
        return {};
    bytes.remove_prefix(firstLine.size());
    Values values;
    // Ends only when exactly the last line remains. A file cut off earlier runs out of newlines
    // and is refused below.
    while (bytes != lastLine) {
        const std::size_t end = bytes.find('\n');
        const std::size_t equals = bytes.find('=');
        // An "=" beyond the newline belongs to a later entry; with none at all, `npos` is also
        // greater than `end`.
        if (end == std::string_view::npos || equals > end)
            return {};
        const auto key = percentDecode(bytes.substr(0, equals));
        const auto value = percentDecode(bytes.substr(equals + 1, end - equals - 1));
        if (!key || !value)
            return {};
        // If a key occurs twice, the later entry wins.
        values[*key] = *value;
        bytes.remove_prefix(end + 1);
    }
    return values;
}

} // namespace

// `values_` is loaded through `file_`, since the parameter has been moved from; `files_` and
// `file_` must therefore be declared before it.
KeyValueStore::KeyValueStore(Files& files, FilePath file)
    : files_(files), file_(std::move(file)), values_(parse(files.read(file_).value_or(""))) {}

std::optional<std::string> KeyValueStore::text(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> KeyValueStore::integer(const std::string& key) const {
    const std::string digits = text(key).value_or("");
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be a number that fits: "12px", an empty text and a missing key all give
    // nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

void KeyValueStore::set(const std::string& key, std::string value) {
    // Must come before the move below. A missing key differs from every value, so storing an empty
    // text under a new key counts as a change.
    changed_ |= text(key) != value;
    values_[key] = std::move(value);
}

void KeyValueStore::remove(const std::string& key) {
    changed_ |= values_.erase(key) > 0;
}

bool KeyValueStore::flush() {
    // A failed write leaves the mark set, so the next flush tries again. With nothing to write,
    // the result is true.
    if (changed_)
        changed_ = !files_.write(file_, serialise(values_));
    return !changed_;
}

Stores::~Stores() {
    for (auto& [name, store] : stores_)
        store.flush();
}

KeyValueStore& Stores::open(const std::string& name) {
    // The store is built, and its file read, only on the first call for a name. Later calls return
    // the same object, including changes not yet written.
    return stores_.try_emplace(name, files_, fileOf(name)).first->second;
}

FilePath Stores::fileOf(const std::string& name) {
    return {Folder::Storage, "stores/" + percentEncode(name) + ".store"};
}

} // namespace tw

#pragma once

#include "platform/Files.h"

#include <map>
#include <set>

namespace tw {

/// Files in memory. A folder exists while it holds a file.
class FakeFiles : public Files {
public:
    std::map<FilePath, std::string> contents;
    /// Writes to these folders fail.
    std::set<Folder> readOnly = {Folder::Install};
    /// The disk is full after this many more writes; negative for never.
    int writesLeft = -1;
    /// How often each file has been written.
    std::map<FilePath, int> writes;

    /// Places a file, whether or not its folder can be written.
    void put(const FilePath& file, std::string_view bytes) { contents[keyOf(file).value()] = bytes; }

    bool exists(const FilePath& file) const override { return !filesUnder(file).empty(); }

    std::optional<std::string> read(const FilePath& file) const override {
        const auto key = keyOf(file);
        return key && contents.contains(*key) ? std::optional(contents.at(*key)) : std::nullopt;
    }

    std::vector<FolderEntry> list(const FilePath& folder) const override {
        std::set<FolderEntry> entries;
        for (const auto& [file, rest] : filesUnder(folder)) {
            if (!rest.empty())
                entries.insert({rest.substr(0, rest.find('/')), rest.find('/') != std::string::npos});
        }
        return {entries.begin(), entries.end()};
    }

    bool write(const FilePath& file, std::string_view bytes) override {
        if (!keyOf(file) || readOnly.contains(file.folder) || writesLeft == 0)
            return false;
        if (writesLeft > 0)
            --writesLeft;
        ++writes[*keyOf(file)];
        put(file, bytes);
        return true;
    }

    bool rename(const FilePath& from, const FilePath& to) override {
        if (!exists(from) || exists(to) || !keyOf(to) || readOnly.contains(from.folder) || readOnly.contains(to.folder))
            return false;
        for (const auto& [file, rest] : filesUnder(from))
            put({to.folder, to.path + '/' + rest}, contents.extract(file).mapped());
        return true;
    }

    void remove(const FilePath& file) override {
        if (readOnly.contains(file.folder))
            return;
        for (const auto& [found, rest] : filesUnder(file))
            contents.erase(found);
    }

private:
    static std::optional<FilePath> keyOf(const FilePath& file) {
        const auto path = file.normalised();
        return path ? std::optional(FilePath{file.folder, *path}) : std::nullopt;
    }

    /// The files at or below a path, each with the rest of its own path.
    std::map<FilePath, std::string> filesUnder(const FilePath& top) const {
        std::map<FilePath, std::string> found;
        const auto key = keyOf(top);
        if (!key)
            return found;
        const std::string prefix = key->path.empty() ? "" : key->path + '/';
        for (const auto& [file, bytes] : contents) {
            if (file == *key)
                found.emplace(file, "");
            else if (file.folder == key->folder && file.path.starts_with(prefix))
                found.emplace(file, file.path.substr(prefix.size()));
        }
        return found;
    }
};

} // namespace tw

#pragma once

#include "platform/Files.h"

#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace tw {

/// Files in memory. A folder exists while it holds a file. Its calls may come from any thread; the tests look at its
/// fields once the background work is done.
class FakeFiles : public Files {
public:
    std::map<FilePath, std::string> contents;
    /// Writes to these folders fail.
    std::set<Folder> readOnly = {Folder::Install};
    /// The disk is full after this many more writes; negative for never.
    int writesLeft = -1;
    /// How often each file has been written.
    std::map<FilePath, int> writes;
    /// The thread of each file's latest write.
    std::map<FilePath, std::thread::id> writers;

    /// Places a file, whether or not its folder can be written.
    void put(const FilePath& file, std::string_view bytes) {
        const std::lock_guard lock(mutex_);
        contents[keyOf(file).value()] = bytes;
    }

    bool exists(const FilePath& file) const override {
        const std::lock_guard lock(mutex_);
        return !filesUnder(file).empty();
    }

    std::optional<std::string> read(const FilePath& file) const override {
        const std::lock_guard lock(mutex_);
        const auto key = keyOf(file);
        return key && contents.contains(*key) ? std::optional(contents.at(*key)) : std::nullopt;
    }

    std::vector<FolderEntry> list(const FilePath& folder) const override {
        const std::lock_guard lock(mutex_);
        std::set<FolderEntry> entries;
        for (const auto& [file, rest] : filesUnder(folder)) {
            if (!rest.empty())
                entries.insert({rest.substr(0, rest.find('/')), rest.find('/') != std::string::npos});
        }
        return {entries.begin(), entries.end()};
    }

    bool write(const FilePath& file, std::string_view bytes) override {
        const std::lock_guard lock(mutex_);
        if (!keyOf(file) || readOnly.contains(file.folder) || writesLeft == 0)
            return false;
        if (writesLeft > 0)
            --writesLeft;
        ++writes[*keyOf(file)];
        writers[*keyOf(file)] = std::this_thread::get_id();
        put(file, bytes);
        return true;
    }

    bool rename(const FilePath& from, const FilePath& to) override {
        const std::lock_guard lock(mutex_);
        if (!exists(from) || exists(to) || !keyOf(to) || readOnly.contains(from.folder) || readOnly.contains(to.folder))
            return false;
        for (const auto& [file, rest] : filesUnder(from))
            put({to.folder, to.path + '/' + rest}, contents.extract(file).mapped());
        return true;
    }

    void remove(const FilePath& file) override {
        const std::lock_guard lock(mutex_);
        if (readOnly.contains(file.folder))
            return;
        for (const auto& [found, rest] : filesUnder(file))
            contents.erase(found);
    }

private:
    /// Recursive, since writes and renames place files as `put` does.
    mutable std::recursive_mutex mutex_;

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

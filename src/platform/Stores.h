#pragma once

#include "platform/Files.h"

#include <map>
#include <optional>
#include <string>

namespace tw {

/// Named texts that last between launches. A missing or damaged store reads as empty.
class KeyValueStore {
public:
    KeyValueStore(Files& files, FilePath file);

    std::optional<std::string> text(const std::string& key) const;
    /// Nothing unless the whole value is a decimal integer.
    std::optional<int> integer(const std::string& key) const;
    bool contains(const std::string& key) const { return values_.contains(key); }

    void set(const std::string& key, std::string value);
    void set(const std::string& key, int value) { set(key, std::to_string(value)); }
    void remove(const std::string& key);

    /// Writes the changes out. If the disk refuses, the values still last for this run.
    bool flush();

private:
    Files& files_;
    FilePath file_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

/// The game's key-value stores, each a file in the storage folder. Unflushed changes are written when it goes.
class Stores {
public:
    explicit Stores(Files& files) : files_(files) {}
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;
    ~Stores();

    /// The same name always gives the same store. Any text will do as a name.
    KeyValueStore& open(const std::string& name);

    static FilePath fileOf(const std::string& name);

private:
    Files& files_;
    std::map<std::string, KeyValueStore> stores_;
};

} // namespace tw

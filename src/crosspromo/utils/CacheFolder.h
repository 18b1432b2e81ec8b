#pragma once

#include "platform/Files.h"

namespace tw {

class AdvertConsent;
struct Platform;

/// The base folder of the client's files.
inline constexpr std::string_view STORAGE_DIRECTORY = "tarvolin";

/// Whether that subfolder of the documents folder can be written; it leaves an empty file there.
bool probeDocuments(Files& files, const std::string& directory);

/// One of the client's caches: in the documents folder if that can be written, else in the storage folder.
/// Every read and write asks for the storage right first.
class CacheFolder {
public:
    CacheFolder(Files& files, const AdvertConsent& rights, std::string_view subfolder);

    Folder base() const { return base_; }

    /// Empty without the right, and for a missing or broken file.
    std::string readText(const std::string& name) const;
    std::string readBytes(const std::string& name) const;
    void writeText(const std::string& name, std::string_view text) const;
    void writeBytes(const std::string& name, std::string_view bytes) const;
    /// As `writeBytes`, but off the game's thread; the right is asked for now.
    void writeBytesInBackground(const Platform& platform, const std::string& name, std::string bytes) const;

private:
    FilePath pathOf(const std::string& name) const { return {base_, directory_ + '/' + name}; }

    Files& files_;
    const AdvertConsent& rights_;
    std::string directory_;
    Folder base_;
};

} // namespace tw

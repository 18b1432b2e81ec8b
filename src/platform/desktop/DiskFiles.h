#pragma once

#include "platform/Files.h"
#include "platform/Log.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>

namespace tw {

/// The game's folders on a real disk. A write goes by temporary file, sync and rename, so it cannot be half done; the
/// temporary files of a write that was killed are removed when their folder is next used.
class DiskFiles : public Files {
public:
    /// `install` holds "assets/"; the writable folders are made under `home` when first written.
    DiskFiles(std::filesystem::path install, std::filesystem::path home, Log& log);

    bool exists(const FilePath& file) const override;
    std::optional<std::string> read(const FilePath& file) const override;
    std::vector<FolderEntry> list(const FilePath& folder) const override;
    bool write(const FilePath& file, std::string_view bytes) override;
    bool rename(const FilePath& from, const FilePath& to) override;
    void remove(const FilePath& file) override;

    /// Where the file is on the disk; empty for a path that is not allowed.
    std::filesystem::path nativePath(const FilePath& file) const;

private:
    std::filesystem::path writablePath(const FilePath& file) const;
    /// Once in a run for each folder, removes the temporary files that no write still running can own.
    void sweepOnce(const std::filesystem::path& folder) const;

    std::filesystem::path install_;
    std::filesystem::path home_;
    Log& log_;
    /// Written from any thread, as pictures are written off the game's.
    std::atomic<bool> warned_ = false;
    mutable std::mutex sweeping_;
    mutable std::set<std::filesystem::path> swept_;
};

} // namespace tw

#pragma once

#include "platform/Files.h"
#include "platform/Log.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace tw {

/// The game's folders on a real disk. A write goes by temporary file, sync and rename, so it cannot be half done; the
/// temporary files of a write that was killed are removed when their folder is next used.
class DiskFiles : public Files {
public:
    /// `install` holds "assets/"; the writable folders are made under `home` when first written.
    DiskFiles(std::filesystem::path install, std::filesystem::path home, Log& log);
    /// Writes what is still held, and waits for it.
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    bool exists(const FilePath& file) const override;
    std::optional<std::string> read(const FilePath& file) const override;
    std::vector<FolderEntry> list(const FilePath& folder) const override;
    bool write(const FilePath& file, std::string_view bytes) override;
    bool rename(const FilePath& from, const FilePath& to) override;
    void remove(const FilePath& file) override;

    /// Where the file is on the disk; empty for a path that is not allowed.
    std::filesystem::path nativePath(const FilePath& file) const;

    /// Keeps every write in memory, read back from there, until `release`: a new player's first launch writes eleven
    /// files, each synced twice, before its first picture could show. A crash meanwhile leaves each file as it was.
    void hold();
    /// Writes what is held on a thread of its own, in the order of the paths; writes go on being held until it is done.
    /// A rename or a removal waits for it, and one before `release` starts it first.
    void release();

private:
    /// Writes the held files, until none is left; then writes go to the disk again.
    void writeHeld();
    /// Waits until nothing is held.
    void settle();
    void warnOnce(const std::error_code& error);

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

    mutable std::mutex holding_;
    /// While true, writes only change `held_`, the latest bytes of each file not yet on the disk.
    bool holds_ = false;
    std::map<std::filesystem::path, std::string> held_;
    std::condition_variable settled_;
    std::thread heldWriter_;
};

} // namespace tw

/*
 * Maps game paths to native ones under the install and home folders, and carries out the reads,
 * listings and writes on them. A write goes straight to disk through `replaceFile`, or into
 * `held_` while `holds_` is set; `read`, `exists` and `list` consult `held_` as well as the disk,
 * so callers see held files as if written. `release` starts one thread that empties `held_`, and
 * `settle` waits for it, which `rename`, `remove` and the destructor do first. `holding_` guards
 * the held state, `sweeping_` the set of folders already swept. An empty native path stands for a
 * refused one throughout.
 */
#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view temporaryPrefix = ".writing-";
/// A write takes far less; a temporary file older than this was left by one that was killed.
constexpr auto abandonedAfter = std::chrono::minutes(1);

// Must be called straight after the failing call, before anything else can change `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // The system may take only part of the bytes; the loop goes on with the rest, and retries
        // when a signal interrupted it.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    // Synced before the caller renames, so that the final name cannot come to point at contents
    // that a power cut would lose.
    return fsync(descriptor) == 0 ? std::error_code() : lastError();
}

/// Makes a rename in this folder outlast a power cut.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file is already in place by now, so a failure here is not reported.
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

std::error_code replaceFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return error;
    // In the target's own folder, as a rename cannot cross file systems. `mkostemp` overwrites the
    // six X in place, so `temporary` then holds the real name.
    std::string temporary = file.parent_path() / (std::string(temporaryPrefix) + "XXXXXX");
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    error = writeAndSync(descriptor, bytes);
    close(descriptor);
    // Reached only with complete, synced bytes; after any earlier failure the old file stays
    // untouched.
    if (!error)
        fs::rename(temporary, file, error);
    if (error)
        unlink(temporary.c_str());
    else
        syncFolder(file.parent_path());
    return error;
}

/// A folder's path without the empty name that a separator at its end gives it.
fs::path asFolder(const fs::path& folder) {
    // With the empty last name left on, "storage/" would not count as holding "storage/a" in
    // `isWithin`, which compares name by name.
    return folder.has_filename() ? folder : folder.parent_path();
}

/// Whether `path` lies within `folder`, or is it.
bool isWithin(const fs::path& path, const fs::path& folder) {
    // Compared by whole names, not characters: "saves/a" lies within "saves", but "saves2/a" does
    // not. An empty folder would hold every path, so callers rule that out first.
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

} // namespace

DiskFiles::DiskFiles(fs::path install, fs::path home, Log& log)
    : install_(std::move(install)), home_(std::move(home)), log_(log) {}

DiskFiles::~DiskFiles() {
    settle();
    // `settle` returns once `holds_` is cleared, when the thread may still be finishing; it uses
    // the members, so it has to end before they go.
    if (heldWriter_.joinable())
        heldWriter_.join();
}

void DiskFiles::hold() {
    const std::lock_guard lock(holding_);
    holds_ = true;
}

void DiskFiles::release() {
    const std::lock_guard lock(holding_);
    // The thread stays joinable once started, so a second call starts no other.
    if (holds_ && !heldWriter_.joinable())
        heldWriter_ = std::thread([this] { writeHeld(); });
}

void DiskFiles::writeHeld() {
    std::unique_lock lock(holding_);
    while (!held_.empty()) {
        // A copy, since the entry may be replaced while the lock is open. The entry itself stays
        // in `held_` during the write, so reads still find the newest bytes.
        const auto [path, bytes] = *held_.begin();
        lock.unlock();
        warnOnce(replaceFile(path, bytes));
        lock.lock();
        // A newer write of the same file while this one ran is written next.
        if (const auto entry = held_.find(path); entry != held_.end() && entry->second == bytes)
            held_.erase(entry);
    }
    // Cleared under the same lock that found `held_` empty, so no write can slip in between and be
    // left behind.
    holds_ = false;
    settled_.notify_all();
}

void DiskFiles::settle() {
    release();
    std::unique_lock lock(holding_);
    settled_.wait(lock, [this] { return !holds_; });
}

void DiskFiles::warnOnce(const std::error_code& error) {
    // The exchange lets just one of several failing threads log.
    if (error && !warned_.exchange(true))
        log_.warning("cannot write in " + home_.string() + " (" + error.message() + "); playing on without saving");
}

fs::path DiskFiles::nativePath(const FilePath& file) const {
    const auto path = file.normalised();
    if (!path)
        return {};
    switch (file.folder) {
    case Folder::Install: return install_ / *path;
    case Folder::Storage: return home_ / "storage" / *path;
    case Folder::Documents: return home_ / "documents" / *path;
    case Folder::User: return home_ / "user" / *path;
    }
    return {};
}

fs::path DiskFiles::writablePath(const FilePath& file) const {
    return file.folder == Folder::Install ? fs::path() : nativePath(file);
}

void DiskFiles::sweepOnce(const fs::path& folder) const {
    {
        // The lock covers only the set, not the scan; the folder is marked before it is scanned.
        const std::lock_guard lock(sweeping_);
        if (folder.empty() || !swept_.insert(folder).second)
            return;
    }
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->path().filename().string().starts_with(temporaryPrefix) && entry->is_regular_file(ignored) &&
            now - entry->last_write_time(ignored) > abandonedAfter)
            fs::remove(entry->path(), ignored);
    }
}

bool DiskFiles::exists(const FilePath& file) const {
    const fs::path path = asFolder(nativePath(file));
    {
        const std::lock_guard lock(holding_);
        // A folder that exists only through a held file counts too: a held "saves/a" makes "saves"
        // exist.
        if (!path.empty() &&
            std::any_of(held_.begin(), held_.end(), [&](const auto& held) { return isWithin(held.first, path); }))
            return true;
    }
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> DiskFiles::read(const FilePath& file) const {
    const fs::path path = nativePath(file);
    {
        const std::lock_guard lock(holding_);
        // Looked up before the disk, which may still have older contents.
        if (const auto held = held_.find(path); held != held_.end())
            return held->second;
    }
    sweepOnce(writablePath(file).parent_path());
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::vector<FolderEntry> DiskFiles::list(const FilePath& folder) const {
    std::vector<FolderEntry> entries;
    sweepOnce(writablePath(folder));
    std::error_code error;
    const fs::path path = asFolder(nativePath(folder));
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error))
        entries.push_back({entry->path().filename(), entry->is_directory(error)});
    {
        const std::lock_guard lock(holding_);
        for (const auto& [file, bytes] : held_) {
            if (path.empty() || file == path || !isWithin(file, path))
                continue;
            // Only the first name below the folder is listed: for "saves", a held "saves/a/b"
            // gives the folder "a", and "saves/c" the file "c".
            const fs::path inside = file.lexically_relative(path);
            entries.push_back({inside.begin()->string(), std::next(inside.begin()) != inside.end()});
        }
    }
    // A file both held and on disk was added twice; `unique` drops only neighbours, hence the
    // sort.
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

bool DiskFiles::write(const FilePath& file, std::string_view bytes) {
    const fs::path path = writablePath(file);
    if (path.empty())
        return false;
    sweepOnce(path.parent_path());
    {
        const std::lock_guard lock(holding_);
        if (holds_) {
            held_.insert_or_assign(path, std::string(bytes));
            // Accepted, not yet on disk: a later failure shows only in the log.
            return true;
        }
    }
    const std::error_code error = replaceFile(path, bytes);
    warnOnce(error);
    return !error;
}

bool DiskFiles::rename(const FilePath& from, const FilePath& to) {
    const fs::path source = writablePath(from);
    const fs::path target = writablePath(to);
    if (source.empty() || target.empty())
        return false;
    // A held source may not be on disk yet, and a held write finishing later would bring the old
    // name back.
    settle();
    // A rename would otherwise silently replace an existing file.
    if (exists(to))
        return false;
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    fs::rename(source, target, error);
    if (error)
        return false;
    syncFolder(target.parent_path());
    return true;
}

void DiskFiles::remove(const FilePath& file) {
    // Otherwise a held write could recreate the file after its removal.
    settle();
    std::error_code error;
    // Takes a folder with all its contents; for an install path the empty path removes nothing.
    fs::remove_all(writablePath(file), error);
}

} // namespace tw

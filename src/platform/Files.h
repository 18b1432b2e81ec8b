#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// The places where the game has files. `Install` holds "assets/" and is read-only.
enum class Folder { Install, Storage, Documents, User };

/// A file or subfolder in one of the game's folders. Names are separated by "/".
struct FilePath {
    Folder folder = Folder::Storage;
    std::string path;

    auto operator<=>(const FilePath&) const = default; // NOLINT(modernize-use-nullptr): a false alarm

    /// The path without empty or "." names; nothing if it could leave its folder (".."), or holds a NUL or a name too
    /// long for a file. Every operation fails on such a path.
    std::optional<std::string> normalised() const;
};

struct FolderEntry {
    std::string name;
    bool isFolder = false;

    auto operator<=>(const FolderEntry&) const = default; // NOLINT(modernize-use-nullptr): a false alarm
};

/// The game's files. Contents are raw bytes, held in strings. Nothing throws.
class Files {
public:
    virtual ~Files() = default;

    virtual bool exists(const FilePath& file) const = 0;
    virtual std::optional<std::string> read(const FilePath& file) const = 0;
    /// The entries of a folder, sorted by name; none if it is missing.
    virtual std::vector<FolderEntry> list(const FilePath& folder) const = 0;

    /// Replaces the file, whole or not at all, and creates missing folders.
    virtual bool write(const FilePath& file, std::string_view bytes) = 0;
    /// Gives a file or folder a name that is not yet taken, in one step.
    virtual bool rename(const FilePath& from, const FilePath& to) = 0;
    /// Removes a file, or a folder with all it holds.
    virtual void remove(const FilePath& file) = 0;
};

} // namespace tw

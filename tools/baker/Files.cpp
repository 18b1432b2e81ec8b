/*
 * Reads, replaces and lists files for the baker, throwing when a read or write fails.
 * replaceFile() reads the old content first, so an unchanged file keeps its timestamp.
 */
#include "Files.h"

#include "artwork/SceneFiles.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace tw::baker {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    auto content = contentOf(file);
    if (!content) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return std::move(*content);
}

void replaceFile(const fs::path& file, const std::string& content) {
    if (fs::exists(file) && fs::file_size(file) == content.size() && readFile(file) == content) {
        return;
    }
    // A bare file name has an empty parent path; making it absolute first yields a real folder.
    fs::create_directories(fs::absolute(file).parent_path());
    // The temporary file sits beside its target, so the rename stays on one file system.
    const fs::path temporary = file.string() + '.' + std::to_string(std::random_device{}()) + ".tmp";
    std::ofstream stream(temporary, std::ios::binary);
    stream << content;
    // Closing flushes, so the check below also sees late write errors.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temporary, file);
}

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace tw::baker

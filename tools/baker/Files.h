#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tw::baker {

/// Throws if it cannot.
std::string readFile(const std::filesystem::path& file);

/// Writes by temporary file and rename, since several builds may share a folder. Equal content is left alone.
void replaceFile(const std::filesystem::path& file, const std::string& content);

/// The files with that extension anywhere below a folder, sorted.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, const std::string& extension);

} // namespace tw::baker

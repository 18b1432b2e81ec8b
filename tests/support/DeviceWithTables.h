#pragma once

#include "support/FakePlatform.h"
#include "support/Folders.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tw {

/// A device in memory on which the game's real text tables are installed.
struct DeviceWithTables : FakePlatform {
    DeviceWithTables() {
        const std::filesystem::path project = sourceFolder();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "assets/text")) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            files.put({Folder::Install, entry.path().lexically_relative(project).string()},
                      std::string(std::istreambuf_iterator<char>(file), {}));
        }
    }
};

} // namespace tw

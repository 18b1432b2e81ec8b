#pragma once

#include "support/FakePlatform.h"
#include "support/Folders.h"

#include <filesystem>

namespace tw {

/// A device in memory on which the game's real text tables are installed.
struct DeviceWithTables : FakePlatform {
    DeviceWithTables() {
        const std::filesystem::path project = sourceFolder();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "assets/text")) {
            if (entry.is_regular_file())
                files.put({Folder::Install, entry.path().lexically_relative(project).string()}, bytesOf(entry.path()));
        }
    }
};

} // namespace tw

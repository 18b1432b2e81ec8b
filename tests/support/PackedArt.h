#pragma once

#include "artwork/PackedText.h"
#include "support/Folders.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace tw {

/// A scratch copy of a folder of plain fixtures, with its index and scenes packed as the baker packs them. It goes with
/// all it holds.
class PackedArt {
public:
    explicit PackedArt(const std::filesystem::path& plain) {
        std::filesystem::create_directories(folder_);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(plain)) {
            const auto ending = entry.path().extension();
            if (ending != ".txt" && ending != ".yaml")
                continue;
            const auto packed = folder_ / (entry.path().lexically_relative(plain).string() + std::string(packedEnding));
            std::filesystem::create_directories(packed.parent_path());
            std::ofstream(packed, std::ios::binary) << packText(bytesOf(entry.path()));
        }
    }
    PackedArt(const PackedArt&) = delete;
    PackedArt& operator=(const PackedArt&) = delete;
    ~PackedArt() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder() const { return folder_; }

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("packed-art-" + std::to_string(std::random_device{}()));
};

} // namespace tw

#pragma once

#include "artwork/PropName.h"

#include <filesystem>

namespace tw::baker {

/// Makes `to` a copy of the scene files in `from`, packed as the game reads them.
void mirrorScenes(const std::filesystem::path& from, const std::filesystem::path& to);

/// The colour variants that scenes and their effects ask for beyond those of the index. Mistakes in scenes are
/// printed; it is for the tests to fail on them.
std::vector<PropName> variantsWanted(const std::filesystem::path& bakedScenes, const std::string& index);

} // namespace tw::baker

#pragma once

#include <string>

namespace tw {

/// The project's own folder, for fixtures.
std::string sourceFolder();
/// The folder whose "assets" subfolder holds the baked art, the sounds and the texts.
std::string buildFolder();

} // namespace tw

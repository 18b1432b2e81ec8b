#pragma once

#include <string>

namespace tw {

/// The project's own folder, for fixtures.
std::string sourceFolder();
/// The folder whose "assets" subfolder holds the baked art, the sounds and the texts.
std::string buildFolder();
/// What `Artwork` reads.
std::string bakedArtFolder();

/// The bytes of a file; none if it is missing.
std::string bytesOf(const std::string& file);

} // namespace tw

/*
 * Gives tests their folders, from the SOURCE_FOLDER and BUILD_FOLDER macros that the build must
 * define, and reads whole files into strings.
 */
#include "support/Folders.h"

#include <fstream>
#include <sstream>

namespace tw {

std::string sourceFolder() {
    return SOURCE_FOLDER;
}

std::string buildFolder() {
    return BUILD_FOLDER;
}

std::string bakedArtFolder() {
    return buildFolder() + "/assets/art";
}

std::string bytesOf(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace tw

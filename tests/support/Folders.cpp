#include "support/Folders.h"

namespace tw {

std::string sourceFolder() {
    return SOURCE_FOLDER;
}

std::string buildFolder() {
    return BUILD_FOLDER;
}

} // namespace tw

#pragma once

#include "artwork/Entry.h"
#include "artwork/RecentlyUsed.h"

#include <optional>

namespace tw {

/// The whole of a file, if it can be read.
std::optional<std::string> contentOf(const std::string& file);

/// The folder of baked scenes: "name.yaml", packed. A file is parsed when it is first needed.
class SceneFiles {
public:
    explicit SceneFiles(std::string folder) : folder_(std::move(folder)) {}

    /// The file "name", or the last word of the name as another file defines it. Null when there is neither.
    const Entry* find(const std::string& name);

    /// Every file and every definition that needs no parameter from its user.
    std::vector<std::string> names();

    /// Forgets the files that were not needed in the last so many calls. Entries found before are void.
    void age(long roundsKept) { files_.age(roundsKept); }

private:
    const Entry* file(const std::string& name);

    std::string folder_;
    RecentlyUsed<std::optional<Entry>> files_;
};

} // namespace tw

#pragma once

#include "artwork/Entry.h"
#include "artwork/RecentlyUsed.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

/// The whole of a file, if it can be read.
std::optional<std::string> contentOf(const std::string& file);

/// The folder of baked scenes: "name.yaml", packed. A file is parsed when it is first needed, or before, on a thread of
/// its own, when it is foreseen.
class SceneFiles {
public:
    explicit SceneFiles(std::string folder);
    ~SceneFiles();

    /// The file "name", or the last word of the name as another file defines it. Null when there is neither.
    const Entry* find(const std::string& name);

    /// Every file and every definition that needs no parameter from its user.
    std::vector<std::string> names();

    /// Forgets the files that were not needed in the last so many calls. Entries found before are void.
    void age(long roundsKept) { files_.age(roundsKept); }

    /// Begins to parse these scenes, in their order, and the files that each uses, beside the frames, so that finding
    /// them later takes no parsing; a name may be a definition, whose file is then parsed. What the foresight before
    /// this one parsed can still be found; what was foreseen before that and not found yet is dropped, and so is all
    /// that was foreseen when the list is empty.
    void foresee(const std::vector<std::string>& scenes);

private:
    /// A file as parsed, or nothing when there is no such file.
    using Parsed = std::optional<Entry>;
    /// The files that one foresight has parsed so far.
    struct Foresight;

    const Entry* file(const std::string& name);

    std::string folder_;
    RecentlyUsed<Parsed> files_;
    std::shared_ptr<Foresight> foresight_;
    /// The one before it, such as the next step's while a step foresees scenes of its own.
    std::shared_ptr<Foresight> earlier_;
    std::future<void> foreseeing_;
};

} // namespace tw

#pragma once

#include "stage/Clip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

struct Image;

/// Makes clips from the scenes and props of the baked art folder. A scene is read when it is asked for, and kept for a
/// while. What is wrong or missing in it is reported as a fault of the stage, and the rest is still built.
class Artwork {
public:
    /// Makes the clip for a child with `class:`. Passing the timeline to `Clip` gives it its children at once.
    using ClipFactory = std::function<std::shared_ptr<Clip>(Stage&, std::shared_ptr<const Timeline>)>;

    /// Throws when the folder holds no baked art.
    Artwork(Stage& stage, const std::string& folder);
    ~Artwork();

    /// Gives a clip the children and frames of a scene, or the picture of a prop.
    void fill(Clip& clip, const std::string& name);
    /// A new clip of a scene or a prop.
    std::shared_ptr<Clip> create(const std::string& name);
    /// Begins to read, beside the frames, the scenes that will soon be asked for, the likeliest first. Those foreseen
    /// before and not asked for yet are dropped.
    void foresee(const std::vector<std::string>& scenes);
    /// A prop's bitmap; null, and a fault, when there is none.
    std::shared_ptr<const Image> image(const std::string& prop);

    void addClass(const std::string& className, ClipFactory factory);

    /// Every scene that can be made without parameters.
    std::vector<std::string> sceneNames();

private:
    struct Library;

    Stage& stage_;
    std::unique_ptr<Library> library_;
};

} // namespace tw

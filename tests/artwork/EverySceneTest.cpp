#include "artwork/Artwork.h"
#include "stage/Picture.h"
#include "support/Folders.h"
#include "support/TestStage.h"

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace tw {
namespace {

/// The clips visited so far, kept alive so that the address of a timeline that was seen is never reused.
struct Visited {
    std::set<const Timeline*> timelines;
    std::vector<std::shared_ptr<Clip>> clips;
};

/// Visits every frame of a clip and of each clip that appears in it, once for each timeline.
void visitFrames(const std::shared_ptr<Clip>& clip, Visited& seen, std::set<std::string>& files) {
    if (!seen.timelines.insert(clip->timeline()).second)
        return;
    seen.clips.push_back(clip);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        for (const auto& child : std::vector(clip->children())) {
            if (auto inner = std::dynamic_pointer_cast<Clip>(child))
                visitFrames(inner, seen, files);
            if (const auto* picture = dynamic_cast<Picture*>(child.get()); picture && picture->image)
                files.insert(picture->image->file);
        }
    }
}

TEST(EveryScene, LoadsOnEveryFrameWithAllItsPictures) {
    TestStage stage;
    // Classes belong to the modules above this one; the tests of the whole game miss none of them.
    stage.onFault = [](const std::string& fault) { EXPECT_TRUE(fault.starts_with("there is no clip class")) << fault; };
    Artwork artwork(stage, bakedArtFolder());
    ASSERT_FALSE(artwork.sceneNames().empty());

    Visited seen;
    std::set<std::string> files;
    for (const std::string& name : artwork.sceneNames()) {
        SCOPED_TRACE(name);
        visitFrames(artwork.create(name), seen, files);
    }
    for (const std::string& file : files)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

} // namespace
} // namespace tw

#include "artwork/Artwork.h"
#include "stage/Picture.h"
#include "support/Folders.h"
#include "support/TestStage.h"

#include <filesystem>
#include <set>

namespace tw {
namespace {

/// Visits every frame of a clip and of each clip that appears in it, once for each timeline.
void visitFrames(Clip& clip, std::set<const Timeline*>& seen, std::set<std::string>& files) {
    if (!seen.insert(clip.timeline()).second)
        return;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        for (const auto& child : std::vector(clip.children())) {
            if (auto* inner = dynamic_cast<Clip*>(child.get()))
                visitFrames(*inner, seen, files);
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

    std::set<const Timeline*> seen;
    std::set<std::string> files;
    for (const std::string& name : artwork.sceneNames()) {
        SCOPED_TRACE(name);
        visitFrames(*artwork.create(name), seen, files);
    }
    for (const std::string& file : files)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

} // namespace
} // namespace tw

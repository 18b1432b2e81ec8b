// Checks the tables of every registered step against its scene, its hooks and the sound files.
#include "artwork/Artwork.h"
#include "recipes/Recipes.h"
#include "root/StepRegistry.h"
#include "steps/kit/BowlStep.h"
#include "support/BlankBanner.h"
#include "support/FakePlatform.h"
#include "support/FakeRoot.h"
#include "support/Folders.h"
#include "support/TestStage.h"

#include <filesystem>

namespace tw {
namespace {

void expectSounds(const std::vector<std::string>& ids) {
    const std::map<std::string, std::string> otherFileNames{{"bottleopen", "bottleOpen1"}, {"mixer", "Mixer"}};
    for (const std::string& id : ids) {
        const std::string file = otherFileNames.contains(id) ? otherFileNames.at(id) : id;
        EXPECT_TRUE(std::filesystem::exists(sourceFolder() + "/assets/sounds/" + file + ".ogg")) << "no sound " << id;
    }
}

void expectCue(const Step& step, const Clip& clip, int frame, const Verb::Needs& needs) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_LE(frame, clip.totalFrames());
    for (const int target : needs.frames)
        EXPECT_LE(target, clip.totalFrames());
    for (const Hook hook : needs.hooks)
        EXPECT_TRUE(step.answers(hook)) << "no hook " << hook.name;
    for (const std::string& path : needs.stepChildren)
        EXPECT_TRUE(step.find(path)) << "the step has no child " << path;
    expectSounds(needs.sounds);

    // A twin without the scripts can be sent to the frame without consequences.
    Clip twin(step.stage(), std::shared_ptr<const Timeline>(std::shared_ptr<void>(), clip.timeline()));
    twin.gotoAndStop(frame);
    for (const std::string& path : needs.children)
        EXPECT_TRUE(twin.find(path)) << "no child " << path;
}

void expectStep(const std::string& className, TestStage& stage, Artwork& artwork, const StepRegistry& registry) {
    SCOPED_TRACE(className);
    FakePlatform device;
    FakeRoot root(stage);
    const auto made = registry.create(className, {stage, root, artwork, device.accelerometer, device.microphone});
    const auto* step = dynamic_cast<const Step*>(made.get());
    ASSERT_TRUE(step);

    for (const CueRow& row : step->cueRows()) {
        SCOPED_TRACE(row.clip);
        for (const Cue& each : row.cues) {
            for (const int frame : each.frames)
                expectCue(*step, step->clip(row.clip), frame, each.script.needs());
        }
    }
    if (const auto* bowlStep = dynamic_cast<const kit::BowlStep*>(step))
        expectSounds(bowlStep->needs().sounds);
}

TEST(CueRows, NameOnlyFramesChildrenSoundsAndHooksThatExist) {
    StepRegistry registry;
    registerRecipes(registry);
    TestStage stage;
    Artwork artwork(stage, bakedArtFolder());
    addBlankBanner(artwork);
    ASSERT_FALSE(registry.classNames().empty());
    for (const std::string& className : registry.classNames())
        EXPECT_NO_THROW(expectStep(className, stage, artwork, registry)) << className;
}

} // namespace
} // namespace tw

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

void expectStep(const Step& step) {
    for (const CueRow& row : step.cueRows()) {
        SCOPED_TRACE(row.clip);
        const Clip& clip = step.clip(row.clip);
        for (const Cue& each : cuesOf(clip, row.cues)) {
            for (const int frame : each.frames)
                expectCue(step, clip, frame, each.script.needs());
        }
    }
    if (const auto* bowlStep = dynamic_cast<const kit::BowlStep*>(&step))
        expectSounds(bowlStep->needs().sounds);
}

/// Makes each registered step in turn on its real scene, and hands it to `check`.
void forEveryStep(const std::function<void(const std::string& className, const Step& step)>& check) {
    StepRegistry registry;
    registerRecipes(registry);
    TestStage stage;
    Artwork artwork(stage, bakedArtFolder());
    addBlankBanner(artwork);
    ASSERT_FALSE(registry.classNames().empty());
    for (const std::string& className : registry.classNames()) {
        SCOPED_TRACE(className);
        FakePlatform device;
        FakeRoot root(stage);
        const auto made = registry.create(className, {stage, root, artwork, device.accelerometer, device.microphone});
        const auto* step = dynamic_cast<const Step*>(made.get());
        ASSERT_TRUE(step);
        EXPECT_NO_THROW(check(className, *step));
    }
}

TEST(CueRows, NameOnlyFramesChildrenSoundsAndHooksThatExist) {
    forEveryStep([](const std::string&, const Step& step) { expectStep(step); });
}

/// Calls `visit` with each named clip of the step that exists now, and its path.
void forEveryNamedClip(const Clip& parent, const std::string& at,
                       const std::function<void(const Clip&, const std::string&)>& visit) {
    for (const auto& child : parent.children()) {
        if (child->kind() == Node::Kind::Clip && !child->name.empty()) {
            visit(static_cast<const Clip&>(*child), at + child->name);
            forEveryNamedClip(static_cast<const Clip&>(*child), at + child->name + '.', visit);
        }
    }
}

// The scene says where a vessel stops; that is only so if the step gives the vessel its scripts, and nothing that runs
// on that frame before them takes the vessel elsewhere.
TEST(CueRows, EverySegmentEndStopsItsVessel) {
    forEveryStep([](const std::string&, const Step& step) {
        forEveryNamedClip(step, "", [&step](const Clip& clip, const std::string& path) {
            const std::vector<int> ends = clip.timeline()->segmentEnds();
            const auto row = std::ranges::find(step.cueRows(), path, &CueRow::clip);
            if (ends.empty())
                return;
            ASSERT_NE(row, step.cueRows().end()) << path << " has segments but no scripts";
            for (const int end : ends) {
                const auto cues = cuesOf(clip, row->cues);
                EXPECT_TRUE(std::ranges::any_of(cues,
                                                [end](const Cue& each) {
                                                    return each.script.needs().stops &&
                                                           std::ranges::find(each.frames, end) != each.frames.end();
                                                }))
                    << path << " plays on over the end of a segment on frame " << end;
            }
        });
    });
}

// A sound that a scene starts and a row plays again on the same frame is heard twice.
TEST(CueRows, PlayNoSoundThatTheirScenePlaysOnThatFrame) {
    forEveryStep([](const std::string&, const Step& step) {
        for (const CueRow& row : step.cueRows()) {
            const Clip& clip = step.clip(row.clip);
            for (const SceneCue& written : clip.timeline()->cues) {
                for (const Cue& each : row.cues) {
                    const std::vector<int> frames = each.framesIn(clip);
                    EXPECT_FALSE(std::ranges::find(frames, written.frame) != frames.end() &&
                                 std::ranges::find(each.script.needs().sounds, written.sound) !=
                                     each.script.needs().sounds.end())
                        << row.clip << " plays " << written.sound << " on frame " << written.frame << " twice";
                }
            }
        }
    });
}

// A cue that stops a vessel and says that a segment is over must stand where its scene ends one, so that a scene whose
// segments move cannot leave its table behind.
TEST(CueRows, EndSegmentsOnlyWhereTheirScenesDo) {
    forEveryStep([](const std::string&, const Step& step) {
        for (const CueRow& row : step.cueRows()) {
            const std::vector<int> ends = step.clip(row.clip).timeline()->segmentEnds();
            for (const Cue& each : row.cues) {
                const Verb::Needs& needs = each.script.needs();
                if (ends.empty() || !needs.stops || std::ranges::find(needs.hooks, cue::tweenfun) == needs.hooks.end())
                    continue;
                for (const int frame : each.frames) {
                    EXPECT_TRUE(std::ranges::find(ends, frame) != ends.end())
                        << row.clip << ": its scene ends no segment on frame " << frame;
                }
            }
        }
    });
}

// A row that stops a vessel on a segment's end and tells only what its scene tells there says that end twice.
TEST(CueRows, RestateNoSegmentEndOfTheirScene) {
    forEveryStep([](const std::string&, const Step& step) {
        for (const CueRow& row : step.cueRows()) {
            const Clip& clip = step.clip(row.clip);
            for (const SceneCue& written : clip.timeline()->cues) {
                const std::vector<std::string> told =
                    written.hook.empty() ? std::vector<std::string>{} : std::vector{written.hook};
                for (const Cue& each : row.cues) {
                    const Verb::Needs& needs = each.script.needs();
                    std::vector<std::string> hooks;
                    for (const Hook hook : needs.hooks)
                        hooks.emplace_back(hook.name);
                    const std::vector<int> frames = each.framesIn(clip);
                    EXPECT_FALSE(written.stops && std::ranges::find(frames, written.frame) != frames.end() &&
                                 needs.stops && !needs.doesMore && hooks == told)
                        << row.clip << " ends the segment on frame " << written.frame << " as its scene does";
                }
            }
        }
    });
}

} // namespace
} // namespace tw

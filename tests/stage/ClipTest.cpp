/*
 * Checks how a clip moves along its timeline: which frame scripts run and when, which children a
 * frame places, and how keyframes share a child with code that moves it. Most tests build a small
 * film on a test stage, jump or run frames, then compare the log of scripts or the names of the
 * children. The stage runs handlers through `deliver`, and some effects, such as a new clip's
 * first script, wait until the handler ends.
 */
#include "stage/Shape.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

Placement placed(const std::string& name, int first, int last, bool fresh = false, std::vector<Track> tracks = {}) {
    // Takes its own copy of the name, because the timeline calls it later, once for each node it
    // builds from this placement.
    const auto make = [name](Stage& stage) {
        auto clip = std::make_shared<Clip>(stage);
        clip->name = name;
        return clip;
    };
    return {make, first, last, fresh, std::move(tracks)};
}

// Lists the children in drawing order, the rearmost first, so a comparison checks depth as well as
// presence.
std::vector<std::string> names(const Clip& clip) {
    std::vector<std::string> all;
    for (const auto& node : clip.children())
        all.push_back(node->name);
    return all;
}

struct ClipTest : testing::Test {
    Clip& film(int frames, std::vector<Placement> placements = {}) {
        return stage.top().add<Clip>(std::make_shared<Timeline>(Timeline{frames, std::move(placements)}));
    }
    void record(Clip& clip, std::initializer_list<int> frames) {
        for (const int frame : frames)
            clip.setScript(frame, [this, frame] { ran.push_back(frame); });
    }

    TestStage stage;
    std::vector<int> ran;
};

TEST_F(ClipTest, AJumpRunsOnlyTheLandingScriptAndAtOnce) {
    Clip& clip = film(10);
    record(clip, {1, 3, 5, 10});
    clip.gotoAndStop(5);
    // The clip already stands on frame 5, so its script does not run again. The next two jumps are
    // held within the film: 99 lands on 10 and 0 on 1, which gives 5, 10, 1.
    clip.gotoAndPlay(5);
    clip.gotoAndStop(99);
    clip.gotoAndStop(0);
    EXPECT_THAT(ran, ElementsAre(5, 10, 1));
}

TEST_F(ClipTest, AScriptsOwnStopOrJumpWinsOverTheCallThatLedThere) {
    Clip& clip = film(10);
    clip.setScript(2, [&] { clip.gotoAndPlay(7); });
    clip.setScript(7, [&] { clip.stop(); });
    // Leads from 2 to 7, where the script stops the clip. The outer calls asked for playing, but
    // must not start it again once the scripts return, so three frames later it is still on 7.
    clip.gotoAndPlay(2);
    stage.frames(3);
    EXPECT_EQ(clip.currentFrame(), 7);
}

TEST_F(ClipTest, TheFirstScriptWaitsForTheHandlerToEndAndHiddenClipsLoop) {
    stage.deliver([&] {
        Clip& clip = film(3);
        clip.visible = false;
        record(clip, {1, 3});
        EXPECT_TRUE(ran.empty());
    });
    EXPECT_THAT(ran, ElementsAre(1));
    // From frame 1 the hidden clip passes 2 and 3 and starts again at 1, which adds 3 and 1 to the
    // log.
    stage.frames(3);
    EXPECT_THAT(ran, ElementsAre(1, 3, 1));
}

TEST_F(ClipTest, ScriptsThatJumpInACircleAreAFault) {
    int faults = 0;
    stage.onFault = [&](const std::string&) { ++faults; };
    Clip& clip = film(3);
    // The two scripts send the clip to and fro without end, so the stage has to break the circle.
    // It reports this once, not once per jump.
    clip.setScript(2, [&] { clip.gotoAndStop(3); });
    clip.setScript(3, [&] { clip.gotoAndStop(2); });
    clip.gotoAndStop(2);
    EXPECT_EQ(faults, 1);
}

TEST_F(ClipTest, ChildrenFollowTheirFramesAndKeepTheirDepth) {
    Clip& clip = film(5, {placed("back", 1, 5), placed("middle", 2, 3), placed("fresh", 1, 5, true)});
    clip.add<Clip>().name = "added";
    // The references turn false when their nodes go, which shows whether a jump kept a node or
    // built another in its place.
    const Ref<Node> back = clip.child("back");
    const Ref<Node> fresh = clip.child("fresh");

    clip.gotoAndStop(2);
    EXPECT_THAT(names(clip), ElementsAre("back", "middle", "fresh", "added"));
    // The same node as before the jump, so whatever code changed on it is kept. The placement
    // marked fresh has been given a new one.
    EXPECT_EQ(&clip.child("back"), back.get());
    EXPECT_TRUE(fresh) << "a removed node outlives the running handler";
    stage.frames(1);
    EXPECT_FALSE(fresh);

    // Code changes the depth here, and the next jump must respect it: "back" stays in front, while
    // "middle", placed on frames 2 and 3, is gone on 4.
    back->toFront();
    clip.gotoAndStop(4);
    EXPECT_THAT(names(clip), ElementsAre("fresh", "added", "back"));
    EXPECT_THROW(clip.child("middle"), MissingPart);
}

TEST_F(ClipTest, AForeseenFrameBuildsWhatItWillPlaceAnewPosedAndOffTheStageUntilTheFrameChanges) {
    const Track slide{Property::X, {{.frame = 1, .value = 0}, {.frame = 3, .value = 80}}};
    Clip& clip = film(5, {placed("back", 1, 5), placed("garden", 3, 5, false, {slide}), placed("fresh", 1, 5, true)});
    // "back" is missing from the foreseen nodes because it already stands and will be kept.
    // "garden" is new on frame 3 and "fresh" is always built again, so these two are prepared.
    clip.foresee(3);
    std::vector<std::string> foreseen;
    for (const auto& node : clip.foreseen()) {
        foreseen.push_back(node->name);
        EXPECT_EQ(node->parent(), nullptr);
    }
    EXPECT_THAT(foreseen, ElementsAre("garden", "fresh"));
    // The track reaches 80 on frame 3, so the node is posed for the frame it will appear on and
    // not for the current one.
    EXPECT_EQ(clip.foreseen().front()->x, 80);
    EXPECT_THAT(names(clip), ElementsAre("back", "fresh"));

    // Lands on another frame than the foreseen one, and the prepared nodes are dropped all the
    // same.
    clip.gotoAndStop(2);
    EXPECT_THAT(clip.foreseen(), testing::IsEmpty());
}

TEST_F(ClipTest, KeyframesMoveAChildAndLeaveItToCodeWhileTheyRest) {
    Clip& clip = film(9, {placed("mover", 1, 9, false, {{Property::X, {{1, 0}, {5, 100}}}})});
    Node& mover = clip.child("mover");
    clip.gotoAndStop(2);
    // Frame 2 is a quarter of the way from frame 1 to frame 5, so x is 25 of 100.
    EXPECT_EQ(mover.x, 25);
    clip.gotoAndStop(6);
    EXPECT_EQ(mover.x, 100);
    // After the last keyframe the track has nothing more to change, so stepping to frame 7 leaves
    // the value that code has set.
    mover.x = 7;
    clip.nextFrame();
    EXPECT_EQ(mover.x, 7);
}

TEST_F(ClipTest, OverlapCountsRotationAndHiddenChildren) {
    Clip& tool = stage.top().add<Clip>();
    tool.add<Shape>(Figure{.box = {0, -5, 100, 5}}).visible = false;
    const Shape& target = stage.top().add<Shape>(Figure{.box = {-10, 80, 10, 90}});
    EXPECT_FALSE(tool.overlaps(target));
    // The bar reaches 100 to the right and 5 up and down. Turned by 90 degrees it reaches 100 down
    // and 5 to either side, and so meets the target at y 80 to 90.
    tool.rotation = 90;
    EXPECT_TRUE(tool.overlaps(target));
}

TEST_F(ClipTest, AWholeSubtreeHearsOfEnteringAndLeavingTheStageOnce) {
    const auto outer = std::make_shared<Clip>(stage);
    Clip& inner = outer->add<Clip>();
    inner.on(events::AddedToStage, &inner, "in", [&] { ran.push_back(1); });
    inner.on(events::RemovedFromStage, &inner, "out", [&] {
        // Logs 2 if the clip still counts as on the stage while it hears of leaving. The second
        // removal from within the handler must not announce the leaving again.
        ran.push_back(inner.onStage() ? 2 : 0);
        outer->removeFromParent();
    });
    stage.top().addChild(outer);
    // Moving a clip to the front of its parent is neither leaving nor entering, so it adds nothing
    // to the log.
    outer->toFront();
    outer->removeFromParent();
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

} // namespace
} // namespace tw

/*
 * Checks how the YAML of a scene turns into clips: frames, keys, parameters, input, classes and
 * the faults that mistakes report. Each test loads a short scene, moves the clip to a frame or
 * lets the stage run, and looks at the children found there. Frames count from 1.
 */
#include "SceneFixture.h"
#include "stage/TextField.h"

namespace tw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Scene = SceneFixture;

TEST_F(Scene, ChildrenLastOrAreFreshWithinTheirFrames) {
    Clip& clip = load(R"(
labels: {late: 4}
children:
  - {name: lasting, prop: bowl, frames: 2-3}
  - {name: fresh, prop: bowl, frames: [2-3, 5], fresh: true})");
    // No length is given, so the last frame that is named sets it: 5, from the child `fresh`.
    EXPECT_EQ(clip.totalFrames(), 5);
    EXPECT_EQ(clip.find("lasting"), nullptr);
    clip.gotoAndStop(2);
    clip.child("lasting").x = clip.child("fresh").x = 7;
    // Frames 2 and 3 lie in one range for both children. The lasting one is the same object and
    // keeps its 7, while the fresh one is made anew and is back at 0.
    clip.nextFrame();
    EXPECT_EQ(clip.child("lasting").x, 7);
    EXPECT_EQ(clip.child("fresh").x, 0);
    // The label stands for frame 4, which neither child lists.
    clip.gotoAndStop("late");
    EXPECT_TRUE(clip.children().empty());
    clip.nextFrame();
    EXPECT_NE(clip.find("fresh"), nullptr);
}

TEST_F(Scene, ClipsRestUnlessToldToPlay) {
    Clip& clip = load(R"(
children:
  - {name: rests, length: 4}
  - {name: once, length: 4, play: once}
  - {name: loops, length: 4, play: loop}
  - {name: played, length: 9, stops: [3]}
  - {name: rewinds, length: 3, stops: [1]})");
    clip.clip("played").play();
    clip.clip("rewinds").gotoAndPlay(2);
    // Six frames are enough for `once` to reach its end at 4 and for `played` to halt at 3.
    // `rewinds` starts at 2, passes 3, wraps round and halts at 1.
    stage.frames(6);
    EXPECT_EQ(clip.clip("rests").currentFrame(), 1);
    EXPECT_EQ(clip.clip("once").currentFrame(), 4);
    EXPECT_TRUE(clip.clip("loops").playing());
    EXPECT_EQ(clip.clip("played").currentFrame(), 3);
    EXPECT_EQ(clip.clip("rewinds").currentFrame(), 1);
}

TEST_F(Scene, EachPropertyMovesBetweenItsOwnKeys) {
    Clip& clip = load(R"(
children:
  - {name: a, prop: bowl, at: [0, 5], keys: {1: {x: 0, alpha: 0}, 3: {alpha: 1}, 11: {x: 100, ease: linear}}}
  - {name: b, sync: true, length: 8})");
    // x has keys at 1 and 11 only, so frame 6 is halfway, at 50; the key at 3 names just alpha and
    // does not disturb it. y has no key and stays at 5.
    clip.gotoAndStop(6);
    EXPECT_EQ(clip.child("a").position(), (Point{50, 5}));
    EXPECT_EQ(clip.child("a").alpha, 1);
    EXPECT_EQ(clip.clip("b").currentFrame(), 6);
}

TEST_F(Scene, UsesOtherScenesWithParametersAndRepeatsChildren) {
    Clip& clip = load(R"(
define:
  card:
    params: {label: required, where: [1, 2]}
    children: [{name: title, text: "No. $label", box: [0, 0, 90, 30], at: $where}]
children:
  - {name: card$n, use: card, with: {label: $fruit}, at: [$n*10+1, 0], each: {fruit: [fig, plum]}}
  - {name: dot$n, area: [2, 2], ring: {count: 4, radius: [100, 30]}})");
    // $n counts from 1, so card2 takes the second fruit and its x is 2*10+1 = 21.
    EXPECT_EQ(clip.textField("card2.title").text, "No. plum");
    EXPECT_EQ(clip.child("card2.title").position(), (Point{1, 2}));
    EXPECT_EQ(clip.child("card2").x, 21);
    // Four dots stand a quarter turn apart. The second is at the lowest point, y = 30, and is
    // drawn over the fourth, which lies opposite.
    EXPECT_NEAR(clip.child("dot2").y, 30, 1e-9);
    EXPECT_LT(clip.childIndex(clip.child("dot4")), clip.childIndex(clip.child("dot2"))) << "far ones stand behind";
}

TEST_F(Scene, AnUnusedSceneIsForgottenWhileItsClipsPlayOn) {
    Clip& old = load("children: [{name: late, area: [2, 2], frames: 2}]");
    EXPECT_EQ(artwork.create("scene1")->timeline(), old.timeline());
    // Twenty further scenes push the first out of the store, so asking for it again parses it
    // anew. The old clip still holds its timeline and can make a child that it had not shown
    // before.
    for (int other = 0; other < 20; ++other)
        load("children: []");
    EXPECT_NE(artwork.create("scene1")->timeline(), old.timeline());
    old.gotoAndStop(2);
    EXPECT_NE(old.find("late"), nullptr);
}

TEST_F(Scene, AnItemHasItsShadowUnderItsBaseAndIsSolidAtItsOrigin) {
    Clip& clip = load("children: [{name: item1, item: [bowl, ~], at: [500, 300]}]");
    EXPECT_NEAR(clip.child("item1.shadowobj").stageBounds().centre().y, 300 + 160, 5);
    clip.clip("item1").gotoAndStop(2);
    EXPECT_NE(clip.targetAt({500, 300}), nullptr);
}

TEST_F(Scene, APictureTakesInputOnlyWhereItIsPainted) {
    // The area is listed after the bowl, and a hit on it at the second point would fail the test.
    Clip& clip = load("children: [bowl, {area: [900, 900], input: false}]");
    EXPECT_NE(clip.targetAt({0, 100}), nullptr);
    EXPECT_EQ(clip.targetAt({-215, 150}), nullptr);
}

TEST_F(Scene, AChildIsMadeByItsClassWithItsChildrenInPlace) {
    bool sawInner = false;
    artwork.addClass("Special", [&](Stage& on, std::shared_ptr<const Timeline> timeline) {
        // The children of the first frame must exist as soon as the Clip is constructed, because a
        // class may look for them in its constructor.
        auto made = std::make_shared<Clip>(on, std::move(timeline));
        sawInner = made->find("inner") != nullptr;
        return made;
    });
    load("children: [{class: Special, children: [{name: inner}]}]");
    EXPECT_TRUE(sawInner);
}

TEST_F(Scene, MistakesNameFileLineAndChildAndSpareTheRest) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"prop: bowel", "no prop 'bowel'"},    {"use: nowhere", "no scene 'nowhere'"},
        {"prop: bowl, sacle: 2", "'sacle'"},   {"at: [1, x]", "'x' is no number"},
        {"frames: 9-3", "no range of frames"}, {"keys: {1: {x: 1, ease: wild}}", "'wild' is none of"},
    };
    for (const auto& [mistake, message] : mistakes) {
        std::vector<std::string> faults;
        // `faults` lives for one round, so the handler is set anew before each load.
        stage.onFault = [&](const std::string& fault) { faults.push_back(fault); };
        const Clip& clip = load(std::string("children:\n  - {name: good}\n  - {name: bad, ") + mistake + "}");
        EXPECT_THAT(faults, ElementsAre(AllOf(HasSubstr(".yaml:3:"), HasSubstr(message), HasSubstr("child bad"))));
        EXPECT_NE(clip.find("good"), nullptr);
    }
}

TEST_F(Scene, ASceneThatUsesItselfIsAFaultNotAHang) {
    int faults = 0;
    stage.onFault = [&](const std::string&) { ++faults; };
    // The definition calls itself, so without a guard the load would never end.
    load("{define: {again: {use: again}}, children: [{use: again}]}");
    EXPECT_EQ(faults, 1);
}

} // namespace
} // namespace tw

/*
 * Plays sample hint animations on the fixture's overlay, then checks the catalogue of members
 * against fixed lengths and against the baked scenes. Each table row gives an overlay frame and
 * the answers expected there: show() brings that frame up, toTheEnd() runs the animation out, and
 * replaysOnATap() sends the row's own gesture and reads the result from the current frame. A
 * replay shows as a return to frame 2, so the animation must be off frame 2 before a check taps.
 * The catalogue checks need no step.
 */
#include "steps/cues/HintAnimation.h"
#include "../kit/KitTest.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace tw::kit {
namespace {

/// Where the fixture's replay children stand.
constexpr Point replayChild{1200, 40};

/// How each kind of hint animation answers, on the overlay frame of the fixture that shows it.
struct Kind {
    const char* member;
    int overlayFrame;
    int lastFrame;
    // When true, an animation shown without a replay waits on frame 1 until the hint is shown
    // again; when false, it plays through by itself.
    bool holds;
    ReplayTap tap;
    // When true, a tap on the very display frame that reaches lastFrame is still refused, and is
    // taken one display frame later.
    bool armsLate;
    // A row may leave out the values from here on. Values are given in order, so a row that
    // changes only the caption must spell out the child's name too.
    const char* replayChild = "play1";
    /// What its replay child becomes: a caption, or a button.
    std::optional<Label> caption = Label::hintPlay;
};

// clang-format off
const Kind kinds[] = {
    {"A1", 3,  19, false, ReplayTap::press,   false},
    {"B1", 4,  13, true,  ReplayTap::press,   false},
    {"B9", 5,  23, true,  ReplayTap::press,   false, "play1", Label::firstHintPlay},
    {"C1", 6,  33, false, ReplayTap::press,   true},
    {"C5", 7,  60, true,  ReplayTap::press,   true},
    {"D1", 8,  19, false, ReplayTap::click,   true},
    {"E1", 9,  50, false, ReplayTap::press,   false, "play1", std::nullopt},
    {"F1", 10, 70, false, ReplayTap::release, false, "play_btn", std::nullopt},
};
// clang-format on

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.member;
}

class HintKinds : public KitTest, public testing::WithParamInterface<Kind> {
protected:
    // An empty step is enough, but it has to exist: show() goes through step, which is null until
    // begin() has run.
    void SetUp() override { begin({}, {}); }

    Clip& show(bool replay) {
        step->showHint(GetParam().overlayFrame, replay);
        return overlay.clip("dis.pl");
    }
    /// Runs the animation to its last frame, or the frames it has left.
    void toTheEnd(const Clip& animation) { stage.frames(GetParam().lastFrame - animation.currentFrame()); }
    /// A tap as this kind takes it.
    void tapReplay() {
        // For a press or a release, the other half of the gesture lands away from the child, so a
        // kind that answers to the wrong half, or needs both, fails.
        switch (GetParam().tap) {
        case ReplayTap::press:
            stage.pointerDown(replayChild);
            stage.pointerUp(nowhere);
            break;
        case ReplayTap::click: stage.tap(replayChild); break;
        case ReplayTap::release:
            stage.pointerDown(nowhere);
            stage.pointerUp(replayChild);
            break;
        }
    }
    // No display frame passes between the tap and the reading, so a replay is seen exactly on
    // frame 2 and playing. A refused tap must leave the frame as it was; any third outcome fails
    // here, whatever the caller expects.
    bool replaysOnATap(Clip& animation) {
        const int before = animation.currentFrame();
        tapReplay();
        const bool replayed = animation.currentFrame() == 2 && animation.playing();
        EXPECT_TRUE(replayed || animation.currentFrame() == before);
        return replayed;
    }
};

// For A1: shown on frame 2, three frames lead to 5, where a tap is refused, and 14 more lead to
// 19.
TEST_P(HintKinds, PlayOnceFromFrame2AndReplayOnATapOnlyOnceArmed) {
    Clip& animation = show(true);
    EXPECT_EQ(animation.currentFrame(), 2);
    stage.frames(3);
    EXPECT_FALSE(replaysOnATap(animation)) << "not armed before the end";

    toTheEnd(animation);
    EXPECT_EQ(animation.currentFrame(), GetParam().lastFrame);
    // Three frames past the end show that the animation neither loops nor runs on, and give the
    // kinds that arm late their extra display frame.
    stage.frames(3);
    EXPECT_EQ(animation.currentFrame(), GetParam().lastFrame);
    EXPECT_FALSE(animation.playing());
    EXPECT_TRUE(replaysOnATap(animation));
    stage.frames(3);
    EXPECT_TRUE(replaysOnATap(animation)) << "the replay stays armed while it plays";

    // And at the end of the replay.
    toTheEnd(animation);
    // The spare display frame is for the kinds that arm late, should a replay have to arm them
    // again.
    stage.frames(1);
    EXPECT_TRUE(replaysOnATap(animation));
    stage.frames(1);
    EXPECT_EQ(animation.currentFrame(), 3);
}

TEST_P(HintKinds, AreArmedOnTheirLastFrameOrOneDisplayFrameLater) {
    Clip& animation = show(true);
    // The animation starts on frame 2, so this stops one short of the end: for A1, 2 + 16 = 18.
    // The next single frame is then the one that reaches the end.
    stage.frames(GetParam().lastFrame - 3);
    ASSERT_EQ(animation.currentFrame(), GetParam().lastFrame - 1);
    stage.frames(1);
    ASSERT_EQ(animation.currentFrame(), GetParam().lastFrame);
    EXPECT_EQ(replaysOnATap(animation), !GetParam().armsLate);
    // The tap just refused left the animation on its last frame, so one more display frame is all
    // that differs.
    if (GetParam().armsLate) {
        stage.frames(1);
        EXPECT_TRUE(replaysOnATap(animation));
    }
}

TEST_P(HintKinds, ShownWithoutBeingPlayedWaitOnFrame1OrPlayOn) {
    Clip& animation = show(false);
    // From frame 1 the end is lastFrame - 1 frames away, so this leaves three to spare, enough for
    // late arming.
    stage.frames(GetParam().lastFrame + 2);
    if (GetParam().holds) {
        EXPECT_EQ(animation.currentFrame(), 1);
        EXPECT_FALSE(replaysOnATap(animation));
        // Calling again without the second argument is what starts an animation that has been
        // waiting.
        step->showHint(GetParam().overlayFrame);
        EXPECT_EQ(animation.currentFrame(), 2);
    } else {
        EXPECT_EQ(animation.currentFrame(), GetParam().lastFrame);
        EXPECT_TRUE(replaysOnATap(animation));
    }
}

TEST_P(HintKinds, TellTheirTapFromOtherPresses) {
    Clip& animation = show(true);
    toTheEnd(animation);
    stage.frames(1);
    // A press and a release of which only one is on the replay child.
    stage.pointerDown(replayChild);
    stage.pointerUp(nowhere);
    const bool pressReplays = animation.currentFrame() == 2;
    // If the press replayed, this plays from frame 2 to the end again; if not, no frames are left
    // and the animation stays there. Either way the second gesture meets the same state.
    toTheEnd(animation);
    stage.frames(1);
    stage.pointerDown(nowhere);
    stage.pointerUp(replayChild);
    const bool releaseReplays = animation.currentFrame() == 2;
    // For a kind that takes a click, both results must be false, as neither half alone is a click.
    EXPECT_EQ(pressReplays, GetParam().tap == ReplayTap::press);
    EXPECT_EQ(releaseReplays, GetParam().tap == ReplayTap::release);
}

TEST_P(HintKinds, CaptionTheirReplayChildUnlessItIsAButton) {
    Clip& animation = show(true);
    const Node& child = animation.child(GetParam().replayChild);
    if (GetParam().caption)
        EXPECT_EQ(root.labels.at(child.name), *GetParam().caption);
    else
        EXPECT_FALSE(root.labels.contains(child.name));
    // Of the rows, only E1 has the child play1 without a caption, so it alone expects button mode.
    // The string_view makes this a comparison of text, not of pointers.
    EXPECT_EQ(child.buttonMode, GetParam().replayChild == std::string_view("play1") && !GetParam().caption);
}

// The member becomes part of the test's name, so it must be unique among the rows and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachGroup, HintKinds, testing::ValuesIn(kinds),
                         [](const auto& kind) { return std::string(kind.param.member); });

using LabelledHint = KitTest;

TEST_F(LabelledHint, RefitsItsCaptionAndWakesTheRootEachTimeItEnds) {
    begin({}, {});
    step->showHint(5);
    Clip& animation = overlay.clip("dis.pl");
    // The tap that closes the first round puts the animation back on frame 2, so both rounds count
    // the same: 20 frames reach 22, and the next reaches 23, the end.
    for (int end = 0; end < 2; ++end) {
        // Cleared in each round, so that a caption or flag left from showing the hint or from the
        // last end cannot pass for a new one.
        root.labels.clear();
        root.clip().takesInput = root.clip().buttonMode = false;
        stage.frames(20);
        EXPECT_TRUE(root.labels.empty() && !root.clip().buttonMode) << "only at the end";
        stage.frames(1);
        EXPECT_EQ(root.labels.at("play1"), Label::firstHintPlay);
        EXPECT_TRUE(root.clip().takesInput && root.clip().buttonMode);
        stage.tap(replayChild);
        EXPECT_EQ(animation.currentFrame(), 2);
    }
}

using HintCatalogue = testing::Test;

TEST_F(HintCatalogue, HoldsSixtySixMembersInSixGroups) {
    // Several members share a length, so these are multisets: the order within a group does not
    // matter, but the number of members of each length does.
    const std::map<char, std::multiset<int>> lastFrames{
        {'A', {19, 19, 19, 19, 20, 20, 21, 22, 22, 22, 23, 23, 23, 23, 24, 24, 25, 25, 25, 26, 26, 27,
               27, 28, 30, 30, 35, 38, 40, 40, 41, 42, 45, 45, 47, 47, 49, 50, 50, 51, 55, 60, 61, 68}},
        {'B', {13, 17, 23, 25, 30, 32, 66, 71, 23}},
        {'C', {33, 37, 60, 60, 60}},
        {'D', {19, 30, 30, 46}},
        {'E', {50, 66}},
        {'F', {70, 75}},
    };
    std::map<char, std::multiset<int>> found;
    std::set<std::string_view> ids;
    for (const HintMember& member : HintAnimation::members()) {
        found[member.group().letter].insert(member.lastFrame);
        ids.insert(member.id);
    }
    EXPECT_EQ(found, lastFrames);
    // Equal lengths above already fix the number of members at 66; this adds that no two share an
    // id.
    EXPECT_EQ(ids.size(), 66u);

    std::vector<std::string_view> holding, labelled;
    for (const HintMember& member : HintAnimation::members()) {
        if (member.holds())
            holding.push_back(member.id);
        if (member.labelled)
            labelled.push_back(member.id);
    }
    EXPECT_EQ(holding.size(), 10u);
    EXPECT_EQ(std::ranges::count(holding, 'C', [](std::string_view id) { return id.front(); }), 1);
    // Asserted, since the lines below read labelled[0].
    ASSERT_EQ(labelled.size(), 1u);
    const HintMember& labelledMember = *std::ranges::find(HintAnimation::members(), labelled[0], &HintMember::id);
    EXPECT_EQ(labelledMember.group().letter, 'B');
    EXPECT_EQ(labelledMember.lastFrame, 23);
}

/// Visits every frame of a clip and of each clip that appears in it, once for each timeline.
void visitFrames(Clip& clip, std::set<const Timeline*>& seen, const std::function<void(Clip&)>& visit) {
    // A timeline is marked before its children are visited, which also ends the recursion if a
    // clip contains itself.
    if (!clip.timeline() || !seen.insert(clip.timeline()).second)
        return;
    // The visitor gets the clip before this function moves it through its frames.
    visit(clip);
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        // Loops over a copy, so that a change to the clip's children during a visit cannot upset
        // the iteration.
        for (const auto& child : std::vector(clip.children())) {
            if (auto* inner = dynamic_cast<Clip*>(child.get()))
                visitFrames(*inner, seen, visit);
        }
    }
}

TEST_F(HintCatalogue, EveryMemberIsInTheGameWithItsLengthAndReplayChild) {
    TestStage stage;
    // Classes belong to the modules above this one.
    stage.onFault = [](const std::string& fault) { EXPECT_TRUE(fault.starts_with("there is no clip class")) << fault; };
    Artwork artwork(stage, bakedArtFolder());
    std::set<std::string_view> used;
    std::set<const Timeline*> seen;
    // Kept, so that no timeline that has been seen is freed and another takes its place.
    std::vector<std::shared_ptr<Clip>> scenes;
    for (const std::string& name : artwork.sceneNames()) {
        SCOPED_TRACE(name);
        visitFrames(*scenes.emplace_back(artwork.create(name)), seen, [&used](Clip& clip) {
            const HintMember* member = HintAnimation::memberOf(clip);
            if (!member)
                return;
            used.insert(member->id);
            EXPECT_EQ(clip.totalFrames(), member->lastFrame) << member->id;
            // The member's id is also a frame label in the artwork, and it has to sit on the last
            // frame.
            EXPECT_EQ(clip.frameOf(member->id), member->lastFrame) << member->id;
            EXPECT_NE(clip.find(member->group().replayChild), nullptr) << member->id;
        });
    }
    std::set<std::string_view> all;
    for (const HintMember& member : HintAnimation::members())
        all.insert(member.id);
    std::vector<std::string_view> unused;
    // Needs both ranges sorted, which the sets give. What remains is each member that no scene
    // uses.
    std::ranges::set_difference(all, used, std::back_inserter(unused));
    EXPECT_THAT(unused, testing::IsEmpty());
}

} // namespace
} // namespace tw::kit

#include "../kit/KitTest.h"

namespace tw::kit {
namespace {

using testing::ElementsAre;
using Cues = KitTest;

TEST_F(Cues, RunInOrderOnEveryFrameEnteredAndOnNoneJumpedOver) {
    begin({{2, "first"}, {{2, 9}, "both"}, {3, to(9)}, {5, "skipped"}, {9, held("hum"), play}, {10, stop, stopHeld}},
          {delay(5000)});
    EXPECT_EQ(frameOf("bowl"), 1);
    part("bowl").play();
    stage.frames(2);
    EXPECT_THAT(root.sounds, ElementsAre("first", "both", "both", "hum"));
    stage.frames(10);
    EXPECT_EQ(frameOf("bowl"), 10);
    EXPECT_EQ(root.heldSound, "");
}

// On a frame, what the scene says begins it (the sounds that it stops, then those that it starts) and its stop ends it,
// with a hook or none; a row that stops there itself
// says what happens instead. A row names frames by number and by label alike.
TEST_F(Cues, TheSceneStartsSoundsFirstAndEndsSegmentsLastUnlessARowStopsThere) {
    const Timeline written{.totalFrames = 40,
                           .labels = {{"milk", 5}, {"flour", 20}},
                           .cues = {{5, "Milk"},
                                    {20, "", "tweenfun", true},
                                    {30, "", "", true},
                                    {5, "", "", false, true},
                                    {40, "", "truefun", true}}};
    const Clip clip(stage, std::make_shared<const Timeline>(written));
    std::vector<std::string> order;
    for (const Cue& each : cuesOf(clip, {{{"milk", 12, "flour"}, "splash"}, {40, stop, mixCallFun}})) {
        const Verb::Needs& needs = each.script.needs();
        std::string line;
        for (const int frame : each.frames)
            line += (line.empty() ? "" : ",") + std::to_string(frame);
        line += needs.stops ? " stop" : "";
        for (const std::string& sound : needs.sounds)
            line += " " + sound;
        for (const Hook hook : needs.hooks)
            line += " " + std::string(hook.name);
        order.push_back(line);
    }
    // The first, which needs nothing, stops the sounds.
    EXPECT_THAT(order,
                ElementsAre("5", "5 Milk", "12,5,20 splash", "40 stop mixCallFun", "20 stop tweenfun", "30 stop"));
}

TEST_F(Cues, AClickThatIsGatedByAFlagStaysArmed) {
    constexpr Flag gap11{"gap11"};
    table.cues = {{"item1", {{2, set(gap11)}}}};
    begin({{1, onClick("hit", ifSet(gap11, {ownChild("hit", hidden), to(2)}, "refused"))},
           {2, stepChild("item2", placedAt({5, 6}))}},
          {delay(5000)});
    tap("bowl.hit");
    part(1).gotoAndStop(2);
    tap("bowl.hit");
    EXPECT_THAT(root.sounds, ElementsAre("refused"));
    EXPECT_FALSE(part("bowl.hit").visible);
    EXPECT_EQ(part(2).position(), (Point{5, 6}));
}

TEST_F(Cues, AStepAdvancesOnceHoweverOftenItFinishes) {
    begin({}, {delay(5000)});
    step->finish(100);
    step->finish(0);
    step->finish(100);
    stage.wait(1000);
    EXPECT_EQ(root.advances, 1);
}

TEST_F(Cues, AHookThatNobodyAnswersIsAFault) {
    begin({}, {});
    EXPECT_THROW(step->call(swipefun), MissingPart);
}

} // namespace
} // namespace tw::kit

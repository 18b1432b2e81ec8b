// The rules of recipe 2's own steps, played by pointer on their real scenes.
#include "support/GameTest.h"
#include "support/RecipeSteps.h"

namespace tw {
namespace {

class CandyCake : public GameTest {
protected:
    // A spot away from the bowl, for drops that are meant to miss.
    static constexpr Point nowhere{1000, 250};

    void open(std::string_view scene) { rig.jump(2, playing(2, scene).number); }
    bool armed(const std::string& path) { return at(path).hasListener(events::Down); }
    int bowlFrame() { return frameOf("bowl"); }
    void intoBowl(const std::string& path) { drag(originOf(path), originOf("bowl")); }
    /// Lets the robot play until the part waits for a press.
    void playUpTo(const std::string& path) {
        playUntil([&] { return armed(path); });
    }
};

TEST_F(CandyCake, TheStoryKeepsItsTimetableWhateverIsTapped) {
    open("candy/level1");
    std::vector<std::pair<int, int>> expressions;
    int frames = 0;
    // The cap of 600 frames ends the loop should the step not advance.
    for (; noted("advance") == 0 && frames < 600; ++frames) {
        // A pair is noted just when it differs from the last, so the list gives the order of the
        // expressions, while the frame count below checks their total time.
        const std::pair now{at("smile1").currentFrame(), at("smile2").currentFrame()};
        if (expressions.empty() || expressions.back() != now)
            expressions.push_back(now);
        tap(originOf("smile2"));
        rig.runFrames(1);
    }
    const decltype(expressions) story{{1, 1}, {1, 2}, {2, 2}, {3, 3}, {3, 4}, {4, 4}, {4, 5}, {4, 6}, {4, 7}};
    EXPECT_EQ(expressions, story);
    EXPECT_NEAR(frames, 15.5 * framesPerSecond, 3);
}

TEST_F(CandyCake, EachEggTakesOneTapAndTheThirdStaysInItsTray) {
    open("candy/level3");
    playUpTo("eggbowl.egg3");
    EXPECT_EQ(bowlFrame(), 101);
    wait(1.8); // the first is snatched while the tray still slides
    ASSERT_GT(at("eggbowl").x, 803);
    // Each row gives the egg, the bowl's frame while it waits for the tap, and its frame once the
    // egg is cracked: egg 3 goes from 121 to 150, then egg 1 from 170 to 201.
    for (const auto& [egg, waits, cracked] : {std::tuple{"eggbowl.egg3", 121, 150}, {"eggbowl.egg1", 170, 201}}) {
        drag(originOf(egg), nowhere);
        wait(1.5);
        tap(originOf("bowl")); // the missed egg is still on the pointer
        wait(1.5);
        EXPECT_EQ(bowlFrame(), waits);
        EXPECT_EQ(at("smile").currentFrame(), 7);
        EXPECT_TRUE(at("stop_mc").visible);
        const Point prompt = at("hand_mc").position();
        tap(prompt);
        EXPECT_TRUE(at("hand_mc").visible);
        // These surplus taps must not carry the bowl past the cracked frame.
        for (int taps = 0; taps < 4; ++taps) {
            tap(prompt);
            wait(0.5);
        }
        EXPECT_EQ(bowlFrame(), cracked);
    }
    // The bowl has had its eggs, so the one left over stays unarmed and the step moves on to
    // item4.
    EXPECT_FALSE(armed("eggbowl.egg2"));
    wait(1);
    EXPECT_TRUE(armed("item4"));
}

TEST_F(CandyCake, OneFlavourIsPouredARoundAndTickedInTheNext) {
    open("candy/level5");
    playUpTo("item2");
    tap(originOf("item2"));
    tap(originOf("item3"));
    // Both flavours are dragged in one round, but the first alone is poured: the bowl stops at 61,
    // and in the next round item2 has the tick and item3 has none.
    intoBowl("item2");
    intoBowl("item3");
    wait(1.5);
    EXPECT_EQ(bowlFrame(), 61);

    playUpTo("item2");
    EXPECT_TRUE(at("item2.ti").visible);
    EXPECT_FALSE(at("item3.ti").visible);
    drag(originOf("item2"), nowhere);
    // The tick disappears while the item is carried and returns once it has flown home.
    EXPECT_FALSE(at("item2.ti").visible);
    wait(1.2);
    EXPECT_TRUE(at("item2.ti").visible);

    drag(originOf("item2"), nowhere);
    intoBowl("item3"); // chosen while the missed one flies back
    EXPECT_EQ(at("smile").currentFrame(), 2);
    wait(1.5);
    EXPECT_EQ(bowlFrame(), 122);
    EXPECT_FALSE(armed("item2"));
    EXPECT_FALSE(at("hand_mc").visible);
    playUpTo("item4");
}

TEST_F(CandyCake, ATubTakesOnlyTheSpreader) {
    open("candy/level8");
    playUpTo("item3");
    // Puts chase exactly where item3 will be dropped, so the two meet and still nothing may
    // happen.
    at("chase").moveTo(nowhere);
    drag(originOf("item3"), nowhere);
    wait(2);
    EXPECT_EQ(at("chase").currentFrame(), 1);
    EXPECT_TRUE(at("item3").visible);
    tap(originOf("bowl"));
    wait(2);
    // The failed drop has not blocked the step, as the bowl still plays on to 50.
    EXPECT_EQ(bowlFrame(), 50);
}

} // namespace
} // namespace tw

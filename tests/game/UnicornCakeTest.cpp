// The rules of recipe 7's own steps, played by pointer in the whole game.
#include "drive/Rig.h"
#include "shell/Mainclass.h"
#include "stage/Stage.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

constexpr Point nowhere{1000, 150};

class UnicornCake : public testing::Test {
protected:
    ~UnicornCake() override {
        for (const Journal::Entry& entry : rig.journal().take())
            EXPECT_NE(entry.type, "error") << entry.name;
    }

    /// Opens a step and waits until its first item is on offer.
    void open(int step) {
        rig.jump(7, step);
        rig.runFrames(3 * framesPerSecond);
    }

    Clip& at(const std::string& path) { return rig.game().root().bgClip()->clip(path); }
    Point originOf(const std::string& path) { return at(path).toStage({}); }
    int frameOf(const std::string& path) { return at(path).currentFrame(); }

    /// Presses, moves, keeps the finger down for some frames, and lets go.
    void stroke(Point from, Point to, int frames = 0) {
        rig.give({Input::Kind::Down, from.x, from.y});
        rig.give({Input::Kind::Move, to.x, to.y});
        rig.runFrames(frames);
        rig.give({Input::Kind::Up, to.x, to.y});
    }
    /// Taps, which also puts down whatever is on the finger, and lets what follows play out.
    void tap(Point spot, int framesAfter = 2 * framesPerSecond) {
        stroke(spot, spot);
        rig.runFrames(framesAfter);
    }

    Rig rig{{.accelerometer = false}};
};

TEST_F(UnicornCake, OnlyTheEmptySpoonTakesAYolkAndOnlyTheFullOneLeavesIt) {
    open(3);
    for (int egg = 0; egg < 5; ++egg) {
        stroke(originOf("item1"), originOf("bowl"));
        rig.runFrames(2 * framesPerSecond);
    }
    stroke(originOf("item2"), nowhere);

    using Frames = std::pair<int, int>;
    const std::pair<const char*, Frames> drops[] = {
        {"bowl1", {90, 1}}, {"bowl", {100, 1}}, {"bowl", {100, 1}}, {"bowl1", {100, 2}}, {"bowl1", {100, 2}}};
    for (const auto& [target, frames] : drops) {
        tap(originOf(target));
        EXPECT_EQ(Frames(frameOf("bowl"), frameOf("bowl1")), frames) << target;
    }
}

TEST_F(UnicornCake, ThePaintedPiecesTakeOneTapAndOnlyOnceTheHoldIsOver) {
    open(10);
    tap(originOf("item2"));
    tap(originOf("bowl"));

    stroke(nowhere, nowhere, 62);
    tap(originOf("bowl"));
    EXPECT_EQ(frameOf("bowl"), 64);
    EXPECT_FALSE(at("hand_mc").visible);
    EXPECT_FALSE(at("bowl").hasListener(events::Down));

    stroke(nowhere, nowhere, 2 * framesPerSecond);
    EXPECT_EQ(frameOf("bowl"), 70);
    EXPECT_TRUE(at("hand_mc").visible);
    for (int taps = 0; taps < 2; ++taps) {
        tap(originOf("bowl"));
        EXPECT_EQ(frameOf("bowl"), 80);
    }
}

TEST_F(UnicornCake, EachBagComesBackForItsSecondTuftAndTheNextFindsEmptySlots) {
    open(12);
    for (int bag = 1; bag <= 6; ++bag) {
        SCOPED_TRACE(bag);
        const std::string item = "item" + std::to_string(bag);
        const int framesAway = bag < 6 ? 18 : 45;
        EXPECT_EQ(frameOf("bowl"), bag * 2 - 1);
        EXPECT_EQ(frameOf("bowl.ss1"), 1);

        stroke(originOf(item), originOf("bowl"));
        rig.runFrames(framesAway - 1);
        EXPECT_FALSE(at(item).visible);
        rig.runFrames(2);
        EXPECT_TRUE(at(item).visible);
        EXPECT_EQ(frameOf("bowl.ss1"), at("bowl.ss1").totalFrames());

        tap(nowhere);
        EXPECT_EQ(frameOf("bowl.ss2"), 1);
        tap(originOf("bowl"), 3 * framesPerSecond);
    }
    EXPECT_EQ(frameOf("bowl"), 11);
}

} // namespace
} // namespace tw

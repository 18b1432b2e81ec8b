#pragma once

#include "drive/Rig.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace tw {

/// Plays steps by pointer in the whole game, on a device without an accelerometer. Any fault fails the test.
class GameTest : public testing::Test {
protected:
    ~GameTest() override {
        for (const Journal::Entry& entry : journal())
            EXPECT_NE(entry.type, "error") << entry.name;
    }

    Clip& step() { return *rig.game().currentStep(); }
    Clip& at(std::string_view path) { return step().clip(path); }
    Point originOf(std::string_view path) { return at(path).toStage({}); }
    int frameOf(std::string_view path) { return at(path).currentFrame(); }
    /// Counts the journal's entries of a type since the launch.
    long noted(std::string_view type) { return std::ranges::count(journal(), type, &Journal::Entry::type); }

    void wait(double seconds) { rig.runFrames(std::lround(seconds * framesPerSecond)); }
    void give(Input::Kind kind, Point point) { rig.give(Input::pointer(kind, point)); }
    void tap(Point point) {
        give(Input::Kind::Down, point);
        give(Input::Kind::Up, point);
    }
    /// Presses, moves, keeps the finger down for some frames, and lets go.
    void drag(Point from, Point to, int frames = 0) {
        give(Input::Kind::Down, from);
        give(Input::Kind::Move, to);
        rig.runFrames(frames);
        give(Input::Kind::Up, to);
    }
    /// Lets the robot bring the step to the moment in question.
    void playUntil(const std::function<bool()>& reached) {
        constexpr int longest = 100 * framesPerSecond;
        for (int frame = 0; !reached(); ++frame) {
            ASSERT_LT(frame, longest);
            ASSERT_FALSE(rig.autoPlay(1)) << "the step is over";
        }
    }

    Rig rig{{.accelerometer = false}};

private:
    const std::vector<Journal::Entry>& journal() {
        std::ranges::move(rig.journal().take(), std::back_inserter(journal_));
        return journal_;
    }

    std::vector<Journal::Entry> journal_;
};

} // namespace tw

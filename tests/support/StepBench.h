#pragma once

#include "artwork/Artwork.h"
#include "root/StepRegistry.h"
#include "steps/Step.h"
#include "support/BlankBanner.h"
#include "support/FakePlatform.h"
#include "support/FakeRoot.h"
#include "support/Folders.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <utility>

namespace tw {

/// Plays one of the game's own steps, on its real scene, without the shell. A test registers the steps that it opens.
class StepBench {
protected:
    StepBench() { addBlankBanner(artwork); }

    void open(const std::string& className) {
        const StepContext context{stage, root, artwork, device.accelerometer, device.microphone};
        step = &dynamic_cast<Step&>(root.install(registry.create(className, context)));
    }

    Clip& at(const std::string& path) const { return step->clip(path); }
    Point middleOf(const std::string& path) const { return at(path).stageBounds().centre(); }
    Point originOf(const std::string& path) const { return at(path).toStage({}); }
    int frameOf(const std::string& path) const { return at(path).currentFrame(); }
    /// Where the hint hand points.
    Point hand() const { return originOf("hand_mc"); }
    /// The sounds since the last call.
    std::vector<std::string> heard() { return std::exchange(root.sounds, {}); }

    void tap(const std::string& path) { stage.tap(middleOf(path)); }
    /// Taps just where the hint hand points, and lets a door move.
    void followHand() {
        ASSERT_TRUE(at("hand_mc").visible);
        stage.tap(hand());
        stage.frames(12);
    }
    /// Presses there, and lets go where the hand then points.
    void carryToHand(Point from) {
        stage.pointerDown(from);
        stage.pointerUp(hand());
    }
    /// Keeps a finger down for so many display frames.
    void hold(int frames, Point where = {640, 700}) {
        stage.pointerDown(where);
        stage.frames(frames);
        stage.pointerUp(where);
    }
    void tilt(double x, double y = 0.5) {
        stage.deliver([&] { device.accelerometer.deliver({x, y, 0.5}); });
    }

    FakePlatform device;
    TestStage stage;
    Artwork artwork{stage, bakedArtFolder()};
    FakeRoot root{stage};
    StepRegistry registry;
    Step* step = nullptr;
};

} // namespace tw

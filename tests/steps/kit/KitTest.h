/*
 * Installs a BowlStep on a fake platform and offers the input and lookup helpers that the kit's
 * tests share. A test first changes table as it needs, then calls begin(), which builds the step
 * from it; until then step is null and the helpers that go through it cannot be used. Faults
 * logged by the device fail the test on destruction.
 */
#pragma once

#include "artwork/Artwork.h"
#include "steps/kit/Kit.h"
#include "support/FakePlatform.h"
#include "support/FakeRoot.h"
#include "support/Folders.h"
#include "support/PackedArt.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace tw::kit {

/// Plays tables on the scene `fixtures/scenes/table.yaml`.
class KitTest : public testing::Test {
protected:
    static constexpr Point overBowl{300, 500};
    static constexpr Point overBowl1{700, 200};
    static constexpr Point nowhere{1100, 100};

    KitTest() { artwork.fill(overlay, "overlay"); }
    ~KitTest() override { EXPECT_THAT(device.log.faults, testing::IsEmpty()); }

    /// Installs a step with these cues on its vessel, and waits until its script has begun.
    void begin(std::vector<Cue> cues, std::vector<Beat> script) {
        // Appended, so cues that a test has set for other vessels stay.
        table.cues.push_back({"bowl", std::move(cues)});
        table.script = std::move(script);
        const StepContext context{stage, root, artwork, device.accelerometer, device.microphone};
        step = &root.install(std::make_shared<BowlStep>(context, "table", table));
        stage.wait(table.style.openingDelay);
    }

    Clip& part(const Part& which) const { return step->part(which); }
    int frameOf(const Part& which) const { return part(which).currentFrame(); }
    bool armed(const Part& which) const { return part(which).hasListener(events::Down); }
    /// The overlay's frame while it shows, else 0.
    int hintShown() const { return overlay.visible ? overlay.currentFrame() : 0; }

    void tap(const Part& which) { stage.tap(part(which).toStage({})); }
    void drag(const Part& which, Point to) { stage.drag(part(which).toStage({}), to); }
    void wiggle(Point around, int moves) {
        // Alternates between two points one unit apart, so that successive moves differ.
        for (int move = 0; move < moves; ++move)
            stage.pointerMove(around + Point{static_cast<double>(move % 2), 0});
    }
    void tilt(double x, double y = 0.5) {
        stage.deliver([&] { device.accelerometer.deliver({x, y, 0.5}); });
    }
    void shake() { tilt(0.5, -0.5); }

    // Keep this order: artwork is built from stage and art, root from stage, and overlay refers
    // into root.
    FakePlatform device;
    TestStage stage;
    PackedArt art{sourceFolder() + "/tests/steps/kit/fixtures"};
    Artwork artwork{stage, art.folder()};
    FakeRoot root{stage};
    Clip& overlay = root.hintOverlay();
    BowlTable table;
    BowlStep* step = nullptr;
};

} // namespace tw::kit

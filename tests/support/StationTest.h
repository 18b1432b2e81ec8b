/*
 * Plays a shop, oven or finale on its real scene, with a fake device and root. The constructor
 * registers those three groups; open() creates one class by name, installs it in the root and
 * keeps a pointer to it. The helpers that take a path go through that pointer, so open() must come
 * before them.
 */
#pragma once

#include "artwork/Artwork.h"
#include "root/StepRegistry.h"
#include "steps/Step.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"
#include "support/BlankBanner.h"
#include "support/FakePlatform.h"
#include "support/FakeRoot.h"
#include "support/Folders.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <utility>

namespace tw {

/// Plays the game's own shops, ovens and finales, with their scenes, by pointer.
class StationTest : public testing::Test {
protected:
    StationTest() {
        registerShopping(registry);
        registerOvens(registry);
        registerFinales(registry);
        addBlankBanner(artwork);
    }

    void open(const std::string& className) {
        const StepContext context{stage, root, artwork, device.accelerometer, device.microphone};
        // The reference cast throws std::bad_cast if what the root installs is no Step.
        step = &dynamic_cast<Step&>(root.install(registry.create(className, context)));
    }

    Clip& at(const std::string& path) const { return step->clip(path); }
    Point middleOf(const std::string& path) const { return at(path).stageBounds().centre(); }
    void tap(const std::string& path) { stage.tap(middleOf(path)); }
    /// The sounds since the last call.
    std::vector<std::string> heard() { return std::exchange(root.sounds, {}); }

    FakePlatform device;
    // Artwork and root are built on the stage, so it is declared before them and destroyed after
    // them.
    TestStage stage;
    Artwork artwork{stage, bakedArtFolder()};
    FakeRoot root{stage};
    StepRegistry registry;
    Step* step = nullptr;
};

/// The same for each of several step classes.
class EachStationTest : public StationTest, public testing::WithParamInterface<std::string> {};

// GoogleTest allows only letters, digits and underscores in these names, so "a.b" becomes "a_b".
inline std::string stepTestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '.', '_');
    return name;
}

} // namespace tw

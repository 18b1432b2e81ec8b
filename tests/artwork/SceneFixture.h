/*
 * Gives a test a stage and an Artwork over a temporary folder that holds the baked index and
 * effects. A test passes YAML to load, which packs it into a new scene file, creates the clip and
 * puts it on the stage.
 */
#pragma once

#include "artwork/Artwork.h"
#include "artwork/PackedText.h"
#include "support/Folders.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace tw {

/// The real props, with scenes that the test writes.
class SceneFixture : public testing::Test {
protected:
    ~SceneFixture() override { std::filesystem::remove_all(folder_); }

    Clip& load(const std::string& yaml) {
        // Names run scene1, scene2 and so on, so a test can ask for an earlier scene again by its
        // name.
        const std::string name = "scene" + std::to_string(++scenes_);
        std::ofstream(folder_ / "scenes" / (name + ".yaml" + std::string(packedEnding))) << packText(yaml);
        return stage.top().addChild(artwork.create(name));
    }

private:
    static std::filesystem::path makeFolder() {
        auto folder = std::filesystem::temp_directory_path() / ("scenes-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::copy(bakedArtFolder() + "/index.txt" + std::string(packedEnding), folder);
        std::filesystem::copy(bakedArtFolder() + "/scenes/effects", folder / "scenes/effects");
        return folder;
    }

    // Must stay above `artwork`, as must `stage`: members are made in the order of their
    // declaration, and `artwork` takes both.
    std::filesystem::path folder_ = makeFolder();
    int scenes_ = 0;

protected:
    TestStage stage;
    Artwork artwork{stage, folder_};
};

} // namespace tw

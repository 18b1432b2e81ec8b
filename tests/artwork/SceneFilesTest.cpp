/*
 * Checks that foresight, which parses scene files ahead of need on the side, changes when a file
 * is read but not what is found. The fixture writes a small set of packed files, and `found` turns
 * each lookup into text, so that a plain SceneFiles and a foreseeing one can be compared. Tests
 * that delete files afterwards show what is still held in memory: only the last two foresights.
 */
#include "artwork/SceneFiles.h"
#include "artwork/PackedText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace tw {
namespace {

class SceneFilesTest : public testing::Test {
protected:
    // The scene `step` draws on another file and on a definition inside `shared`, and also names
    // one scene that does not exist and one that cannot be parsed. One lookup of it thus touches
    // every case.
    SceneFilesTest() {
        write("step", "use: step/parts\nwith: {size: 3}\nchildren:\n  - {use: shared/knob, colour: ff0000}\n"
                      "  - {use: nowhere}\n  - {use: broken}\n");
        write("step/parts", "params: {size: required}\nchildren: [{prop: cup, at: [$size, 0]}]\n");
        write("shared", "define:\n  knob: {prop: knob}\n");
        write("broken", "children: [unclosed\n");
    }
    ~SceneFilesTest() override { std::filesystem::remove_all(folder_); }

    void write(const std::string& name, const std::string& yaml) {
        const auto file = folder_ / (name + ".yaml" + std::string(packedEnding));
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << packText(yaml);
    }

    /// Long enough to parse these few files beside the test.
    static void letForesightEnd() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

    /// What each name finds, or why it cannot.
    static std::vector<std::string> found(SceneFiles& files) {
        std::vector<std::string> found;
        // The tests pick results by position: 1 is step/parts, 2 is shared/knob, 3 is nowhere and
        // 4 is broken. Add new names at the end.
        for (const char* name : {"step", "step/parts", "shared/knob", "nowhere", "broken", "shared"}) {
            try {
                const Entry* entry = files.find(name);
                found.push_back(entry ? entry->fingerprint() : "none");
            } catch (const SceneError& error) {
                // A failure is kept as its message, so errors too must be the same with and
                // without foresight.
                found.emplace_back(error.what());
            }
        }
        return found;
    }

    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("scene-files-" + std::to_string(std::random_device{}()));
};

TEST_F(SceneFilesTest, AForeseenSceneIsFoundAsIfItWereParsedThen) {
    SceneFiles plain(folder_);
    const std::vector<std::string> expected = found(plain);
    ASSERT_EQ(expected[3], "none");
    // The message names the file by its .yaml name, without the ending of the packed file.
    ASSERT_TRUE(expected[4].starts_with("broken.yaml:"));

    // One scene, and several whose files overlap, the broken one first.
    for (const std::vector<std::string>& scenes : {std::vector<std::string>{"step"}, {"broken", "shared", "step"}}) {
        // Looks once while the parsing may still be under way and once after it has had time to
        // end, since the two take different ways to the same answer.
        for (const bool ended : {false, true}) {
            SceneFiles foreseeing(folder_);
            foreseeing.foresee(scenes);
            if (ended)
                letForesightEnd();
            EXPECT_EQ(found(foreseeing), expected) << scenes.size() << ended;
        }
    }
}

TEST_F(SceneFilesTest, WhatTheLastTwoForesightsParsedIsFoundWithoutTheFiles) {
    SceneFiles plain(folder_);
    // Taken while the files are still there, because they are deleted further down.
    const std::vector<std::string> expected = found(plain);

    SceneFiles files(folder_);
    // The wait after each call lets its parsing finish before the files go; otherwise a lookup
    // could fail for want of a file.
    files.foresee({"step/parts"});
    letForesightEnd();
    // A definition brings the file that holds it.
    files.foresee({"shared/knob"});
    letForesightEnd();
    for (const char* name : {"step/parts", "shared"})
        std::filesystem::remove(folder_ / (name + std::string(".yaml") + std::string(packedEnding)));
    // The first name comes from the older foresight and the second from the newer one, so both are
    // still held.
    ASSERT_NE(files.find("step/parts"), nullptr);
    EXPECT_EQ(files.find("step/parts")->fingerprint(), expected[1]);
    ASSERT_NE(files.find("shared/knob"), nullptr);
    EXPECT_EQ(files.find("shared/knob")->fingerprint(), expected[2]);
}

TEST_F(SceneFilesTest, AForesightTwoBackIsDropped) {
    SceneFiles files(folder_);
    files.foresee({"step/parts"});
    letForesightEnd();
    files.foresee({"shared"});
    // With this call step/parts is two foresights back. No wait is needed between the two, as it
    // is the calls that count.
    files.foresee({"broken"});
    letForesightEnd();
    std::filesystem::remove(folder_ / ("step/parts.yaml" + std::string(packedEnding)));
    // Once dropped, the entry has to come from the disk, and the file is no longer there.
    EXPECT_EQ(files.find("step/parts"), nullptr);
}

TEST_F(SceneFilesTest, ForeseeingNothingDropsTheLastForesightsBoth) {
    SceneFiles files(folder_);
    files.foresee({"step/parts"});
    letForesightEnd();
    files.foresee({"shared"});
    letForesightEnd();
    // An empty foresight clears everything, where one with names would have kept `shared` for
    // another turn.
    files.foresee({});
    letForesightEnd();
    for (const char* name : {"step/parts", "shared"})
        std::filesystem::remove(folder_ / (name + std::string(".yaml") + std::string(packedEnding)));
    EXPECT_EQ(files.find("step/parts"), nullptr);
    EXPECT_EQ(files.find("shared"), nullptr);
}

TEST_F(SceneFilesTest, ForeseeingMarksNoKeyAsRead) {
    // Replaces the fixture's `step` with a scene that has one known key and one unknown.
    write("step", "use: shared/knob\nunknown: 1\n");
    SceneFiles files(folder_);
    files.foresee({"step"});
    letForesightEnd();
    const Entry* step = files.find("step");
    ASSERT_NE(step, nullptr);
    // Reading a key marks it. Only `unknown` is marked here, so the throw below shows that
    // foresight left `use` unmarked; had it marked that key, nothing would be left to reject.
    step->find("unknown");
    EXPECT_THROW(step->rejectUnreadKeys(), SceneError); // "use" is still unread
}

} // namespace
} // namespace tw

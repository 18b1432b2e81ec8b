// The robot's recordings of every recipe, made on an earlier build, must replay to the same frames, sounds and
// advances.
#include "replay/Recording.h"
#include "shell/RecipeTable.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tw {
namespace {

using testing::HasSubstr;
using testing::Optional;

// Reads the recording of one recipe, made with or without sensors. A missing file is reported by
// EXPECT_TRUE because the fatal ASSERT form can't be used in a function that returns a value, so
// read is still called on the failed stream.
Recording recordingOf(int recipe, bool sensors = true) {
    const std::string name = Recording::fileName(recipe, sensors);
    std::ifstream file(sourceFolder() + "/tests/recordings/" + name);
    EXPECT_TRUE(file) << "there is no recording " << name;
    return Recording::read(file);
}

struct Recordings : testing::TestWithParam<int> {};

TEST_P(Recordings, ReplayToTheSameFramesSoundsAndAdvances) {
    for (const bool sensors : {true, false}) {
        const Recording recording = recordingOf(GetParam(), sensors);
        // The recipe and the sensor setting inside the file must agree with the name it was found
        // under, or the replay would test another game than the parameter says.
        ASSERT_EQ(recording.recipe, GetParam());
        ASSERT_EQ(recording.sensors, sensors);
        // An empty optional means no difference was found; otherwise it holds a text that
        // describes the first one.
        EXPECT_EQ(replay(recording, false), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Recipe, Recordings, testing::Range(1, recipeCount + 1), testing::PrintToStringParamName());

TEST(Recording, AReplayThatAnswersOtherwiseNamesTheFirstDifference) {
    Recording recording = recordingOf(3);
    const auto sound = std::ranges::find(recording.entries, "sound", &Journal::Entry::type);
    ASSERT_NE(sound, recording.entries.end());
    // Built before the entry is changed, because the replay still plays the sound at its old
    // frame. A sound "pop" recorded at frame 12 gives "12 sound pop", while the recording now
    // claims 13.
    const std::string played = std::to_string(sound->frame) + " sound " + sound->name;
    ++sound->frame;
    EXPECT_THAT(replay(recording, false), Optional(HasSubstr("replayed " + played)));
}

TEST(Recording, ReadsBackWhatItWrote) {
    // The entries hold what a line of text could easily lose: an empty name, names with spaces, a
    // negative number and two entries in the same frame.
    const Recording recording{.recipe = 4,
                              .sensors = false,
                              .entries = {{3, "music", "menu"},
                                          {9, "input", "down 640.5 -2"},
                                          {9, "exit", ""},
                                          {12, "link", "market://details?id=a b"},
                                          {20, "end", "start"}}};
    std::stringstream text;
    recording.write(text);
    const Recording read = Recording::read(text);
    EXPECT_EQ(read.recipe, 4);
    EXPECT_FALSE(read.sensors);
    // Fatal, because the loop below indexes both lists with the same position.
    ASSERT_EQ(read.entries.size(), recording.entries.size());
    for (std::size_t at = 0; at < read.entries.size(); ++at) {
        EXPECT_EQ(read.entries[at].frame, recording.entries[at].frame);
        EXPECT_EQ(read.entries[at].type, recording.entries[at].type);
        EXPECT_EQ(read.entries[at].name, recording.entries[at].name);
    }
    // This text stops after an ordinary entry, without the "end" entry that closes the list above.
    // It must be refused, not read as a shorter recording.
    std::stringstream cut("recipe 4\nsensors on\n3 music menu\n");
    EXPECT_THROW(Recording::read(cut), std::invalid_argument);
}

} // namespace
} // namespace tw

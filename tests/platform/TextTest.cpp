/*
 * Checks the measuring of text in many scripts, the release of font memory, the boxes of single
 * characters, and the choice of languages from the environment. Most checks compare two
 * measurements or allow a small tolerance, since exact widths depend on the fonts. Positions in a
 * text count its UTF-8 bytes, not its letters.
 */
#include "platform/desktop/Machine.h"
#include "platform/desktop/PangoText.h"
#include "platform/desktop/UnicodeCase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace tw {
namespace {

TEST(Text, EveryScriptTakesTheSameLineHeightAndScalesEvenly) {
    PangoText text;
    // The last entry is not valid UTF-8 and must still measure as two lines.
    for (const char* words : {"Play\nnow", "العب\nالآن", "เล่น\nเลย", "खेलें\nअभी", "あそぶ\n今", "\xFF\nbad"}) {
        const TextMetrics small = text.measure({.text = words, .format = {.size = 20}});
        EXPECT_EQ(small.lines, 2) << words;
        // Two lines at size 20 take about 25 each, whatever font supplies the letters.
        EXPECT_NEAR(small.height, 50, 4) << words;
        EXPECT_NEAR(text.measure({.text = words, .format = {.size = 60}}).width, 3 * small.width, 0.01) << words;
    }
}

TEST(Text, ThaiTakesTheLoopedLetters) {
    PangoText text;
    // Width serves to tell the fonts apart, so the test needs words that measure differently in
    // the two named Thai fonts.
    const auto widthIn = [&](std::string font) {
        return text.measure({.text = "เล่นเลย", .format = {.font = std::move(font), .size = 40}}).width;
    };
    EXPECT_EQ(widthIn(""), widthIn("Noto Looped Thai"));
    EXPECT_NE(widthIn(""), widthIn("Noto Sans Thai"));
}

/// Of the font files that this process has mapped, how many kibibytes the machine holds.
long residentFonts() {
    long kibibytes = 0;
    // Remembers whether the latest mapping is a font, for the figures that follow it. Those lines
    // have no hyphen before a space, so they are not taken for a new mapping; "Rss: 12 kB" then
    // adds 12.
    bool font = false;
    std::ifstream maps("/proc/self/smaps");
    for (std::string line; std::getline(maps, line);) {
        // A mapping's line starts with its range of addresses; those that follow give its figures.
        if (line.find('-') < line.find(' '))
            font = line.ends_with(".ttf") || line.ends_with(".otf") || line.ends_with(".ttc");
        else if (font && line.starts_with("Rss:"))
            kibibytes += std::stol(line.substr(4));
    }
    return kibibytes;
}

TEST(Text, RestedFontsGiveTheirMemoryBackAndMeasureTheSame) {
    PangoText text;
    const TextBlock block{.text = "日本語 한국어 हिन्दी", .format = {.size = 30}};
    const TextMetrics before = text.measure(block);
    // Without this, the drop below would also pass if the fonts had never been in memory.
    ASSERT_GT(residentFonts(), 1000);
    text.restFonts();
    EXPECT_LT(residentFonts(), 100);

    // Another size than before, so a remembered result cannot answer and the fonts have to be used
    // again.
    const TextMetrics after = text.measure({.text = block.text, .format = {.size = 60}});
    EXPECT_NEAR(after.width, 2 * before.width, 0.01);
    EXPECT_EQ(after.lines, before.lines);
}

TEST(Text, CharacterBoxesFollowAlignmentDirectionAndWrapping) {
    PangoText text;
    TextBlock block{.text = "oo", .box = {400, 100}};
    // Two equal letters centred in a box of 400 meet at its middle.
    EXPECT_NEAR(text.characterBox(block, 1).left, 200, 0.5);
    EXPECT_TRUE(text.characterBox(block, 2).empty());
    block.format.align = Align::Right;
    // The text keeps a margin of 2 inside the box, as on the left further down.
    EXPECT_NEAR(text.characterBox(block, 1).right, 398, 0.5);

    block.text = "العب";
    // Each Arabic letter takes two bytes, so 6 is the fourth and last letter, which stands to the
    // left of the first.
    EXPECT_GT(text.characterBox(block, 0).left, text.characterBox(block, 6).left);

    block = {.text = "bake a cake", .format = {.align = Align::Left}, .box = {110, 100}, .wordWrap = true};
    EXPECT_EQ(text.measure(block).lines, 2);
    // Byte 7 is the c of "cake", which wrapping has put at the start of the second line.
    EXPECT_NEAR(text.characterBox(block, 7).left, 2, 0.5);
    const double usualWidth = text.characterBox(block, 0).width();
    // Covers the first letter only; 56 is twice the size it had by default, hence the doubled
    // width.
    block.ranges = {{.begin = 0, .end = 1, .size = 56}};
    EXPECT_NEAR(text.characterBox(block, 0).width(), 2 * usualWidth, 0.5);
}

TEST(Text, CaseAndLanguageTags) {
    // The ß becomes two letters, so the result can have more letters than the input.
    EXPECT_EQ(UnicodeCase().upper("süße игра"), "SÜSSE ИГРА");
    EXPECT_EQ(UnicodeCase().lower("ΠΑΊΞΕ"), "παίξε");
    EXPECT_EQ(languageTagOf("pt_BR.UTF-8"), "pt-BR");
    EXPECT_EQ(languageTagOf("sr_RS@latin"), "sr-RS");
    // "C" names no language, so English stands in.
    EXPECT_EQ(languageTagOf("C.UTF-8"), "en");
}

TEST(Text, TheLanguagesAreLanguagesEntriesThenTheLocaleOfMessages) {
    using Environment = std::map<std::string, std::string>;
    // The entries of LANGUAGE come first, with the empty one between two colons skipped, and one
    // locale follows: LC_ALL before LC_MESSAGES before LANG. A variable that is set but empty is
    // passed over like one that is not set.
    const std::pair<Environment, std::vector<std::string>> cases[] = {
        {{}, {"en"}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de-DE"}},
        {{{"LANGUAGE", "nn:nb::pt_BR"}, {"LANG", "de_DE.UTF-8"}}, {"nn", "nb", "pt-BR", "de-DE"}},
        {{{"LANGUAGE", ""}, {"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"fr-FR"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"it-IT"}},
    };
    for (const auto& [given, languages] : cases) {
        const Environment& environment = given;
        // Answers as getenv does, with null for a variable that is not set; the pointer stays good
        // because the table outlives the call.
        const auto variable = [&](const char* name) {
            const auto found = environment.find(name);
            return found != environment.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(preferredLanguages(variable), languages);
    }
}

} // namespace
} // namespace tw

/*
 * Checks the shipped string tables, and the labels and picker that show them, with real fonts and
 * baked artwork over fake device services. The raw tables are compared first, key by key and byte
 * by byte at their ends. For the rest, a field is localised once, then changeLang runs through the
 * languages and the refitted field is measured after each. A fault raised on the stage fails the
 * running test.
 */
#include "artwork/Artwork.h"
#include "localisation/SharedDictionaries.h"
#include "platform/desktop/PangoText.h"
#include "platform/desktop/UnicodeCase.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/DeviceWithTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace tw {
namespace {

/// The keys of a table's entry lines, in order.
std::vector<std::string> keysOf(const LocLanguage& language) {
    std::vector<std::string> keys;
    // getline splits at the line feed, so a carriage return stays at the end of a line; the key is
    // cut before the '=' and never includes it.
    std::istringstream lines(language.strFile);
    for (std::string line; std::getline(lines, line);) {
        // The search covers the whole line, so a byte order mark before the first key does not
        // hide it. A line without '=' would give everything from IDS_ to its end, and a line
        // without IDS_ is skipped.
        if (const auto start = line.find("IDS_"); start != std::string::npos)
            keys.push_back(line.substr(start, line.find('=') - start));
    }
    return keys;
}

/// The shipped tables and artwork, with the real fonts.
class Translations : public testing::Test {
protected:
    Translations() {
        stage.onFault = [](const std::string& message) { ADD_FAILURE() << message; };
    }

    // Call this after the language has changed, since it measures the field as it stands. The
    // smallest size is in the field's own units, not the stage's.
    void expectLegibleInItsBox(const TextField& field, double smallestSize) {
        SCOPED_TRACE(field.text);
        EXPECT_EQ(fonts.layoutOf(field)->missingGlyphs(), 0);
        EXPECT_LE(field.textWidth(), field.box.width);
        EXPECT_LE(field.textHeight(), field.box.height);
        EXPECT_GE(field.format.size, smallestSize);
    }

    // Each member from here on is built from those above it, so their order matters.
    DeviceWithTables fake;
    UnicodeCase unicodeCase;
    // The letter case is the one real service here, because labels are shown in capitals and the
    // capitals must fit too.
    Platform platform{fake.log,   fake.device,        fake.process,    fake.files, fake.stores,
                      fake.audio, fake.accelerometer, fake.microphone, fake.http,  fake.reachability,
                      fake.links, fake.images,        fake.background, unicodeCase};
    PangoText fonts;
    Stage stage{fonts};
    Artwork artwork{stage, bakedArtFolder()};
    SharedDictionaries dictionaries{stage, artwork, platform};
    LocalizationGAMETITLE& game = dictionaries.game();
};

TEST_F(Translations, EveryTableIsWellFormedCompleteAndDrawable) {
    for (Localization* loc : std::initializer_list<Localization*>{&game, &dictionaries.client()}) {
        // The first language's keys are the measure for the others. The lists are compared in
        // order, so a missing, added, repeated or reordered key fails.
        const auto keys = keysOf(loc->languages().front());
        ASSERT_FALSE(keys.empty());
        for (const LocLanguage& language : loc->languages()) {
            SCOPED_TRACE(language.iconLabel);
            const std::string& table = language.strFile;
            // The three bytes are the UTF-8 byte order mark.
            EXPECT_TRUE(table.starts_with("\xEF\xBB\xBF"));
            // The closing line has no line feed after it: the table must end exactly here.
            EXPECT_TRUE(table.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE"));
            // Equal counts catch a line that ends in a bare line feed.
            EXPECT_EQ(std::ranges::count(table, '\r'), std::ranges::count(table, '\n'));
            EXPECT_EQ(keysOf(language), keys);

            // Emptied for each language, so that whatever is logged by the check below comes from
            // this change of language or from reading its texts.
            fake.log.lines.clear();
            loc->changeLang(language);
            for (const std::string& key : keys)
                EXPECT_EQ(fonts.layoutOf({.text = loc->getTxt(key).value_or("")})->missingGlyphs(), 0) << key;
            EXPECT_EQ(fake.log.lines, std::vector<std::string>{});
        }
    }
}

/// The first node of that name at or below `clip`, or null.
Node* findNamed(const Clip& clip, std::string_view name) {
    // Each child is compared before the search goes into it, so of several nodes with the name the
    // first in depth-first order wins. Nodes that are not clips have nothing below them to search.
    for (const auto& child : clip.children()) {
        if (child->name == name)
            return child.get();
        if (const auto* inner = dynamic_cast<const Clip*>(child.get()); inner != nullptr) {
            if (Node* found = findNamed(*inner, name))
                return found;
        }
    }
    return nullptr;
}

TEST_F(Translations, EveryLabelIsLegibleInItsBoxAndClearOfItsSign) {
    // The style's smallest lettering, in the units of the button or sign, which a scene may place smaller.
    constexpr double styleSize = 28;
    // Between a word's outline and its button's sign.
    constexpr double clearance = 3;
    // The defaults describe the commonest label: capitals in the field "txt", on up to three
    // lines, on the scene's first frame.
    struct Label {
        const char* scene;
        TextKey key;
        int lines = 3;
        /// The button or sign, by its name in the scene, or the scene itself.
        const char* holder = "";
        /// Of the scene, on which the holder stands.
        int frame = 1;
        const char* field = "txt";
        CaseMode toCase = CaseMode::caseUp;
        double smallestSize = styleSize;
    };
    const Label labels[] = {
        {"shell/root/play-button", IDS_TR_PLAY, 1},
        {"shell/root", IDS_TR_RATE_US, 2, "rateus_btn", 2},
        {"shell/root/heading", IDS_TR_CHOOSE_RECIPE},
        {"shell/root", IDS_TR_NEXT, 3, "nxt_btn", 4},
        {"shell/root", IDS_TR_BACK, 3, "nxt_btn", 4},
        {"shell/curtain", IDS_TR_LOADING, 5, "", 1, "loading_mc.txt"},
        {"shell/loading-bar", IDS_TR_LOADING, 1, "", 1, "loading"},
        {"shell/loading-bar", IDS_TR_PLEASE_WAIT, 1, "", 1, "wait", CaseMode::caseNo},
        {"shell/leave-ui", IDS_TR_EXIT_THE_GAME, 1, "", 1, "leave_ui.exit", CaseMode::caseUpFirst},
        {"shell/leave-ui", IDS_TR_YES, 1, "", 1, "leave_ui.leaveui_yes.yes"},
        {"shell/leave-ui", IDS_TR_NO, 1, "", 1, "leave_ui.leaveui_no.no"},
        {"shell/leave-ui", IDS_TR_RESUME_THE_GAME, 1, "", 1, "resume_ui.resume", CaseMode::caseUpFirst},
        {"shell/leave-ui", IDS_TR_OK, 1, "", 1, "resume_ui.leaveui_yes.ok"},
        {"ui/more-games", IDS_TR_MORE_GAMES},
        {"ui/sign", IDS_TR_TRY_AGAIN},
        {"finale/step/prompt", IDS_TR_TAP},
        {"recipe1/level8", IDS_TR_SKIP, 1, "skip_btn"},
        {"mirelo11/level1", IDS_TR_NEXT, 20, "nextbt"},
        {"mirelo11/level1", IDS_TR_DONE, 20, "nextbt"},
        {"cake/level14", IDS_TR_NEXT, 20, "next_bt"},
        {"recipe1/level12", IDS_TR_DONE, 3, "done_btn"},
        {"recipe1/level12", IDS_TR_REPLAY, 3, "again_btn"},
        {"cake/level14", IDS_TR_DONE, 3, "done_bt", 4},
        {"candy/level9", IDS_TR_DONE, 3, "done_btn"},
        {"mirelo8/level14", IDS_TR_DONE, 3, "done_bt"},
        {"mirelo8/level14", IDS_TR_REPLAY, 3, "again_btn"},
        {"mirelo8/level14", IDS_TR_MORE_GAMES, 3, "more_btn"},
        {"hints/replay", IDS_TR_PLAY, 1},
    };
    // The steps' scenes hold a slot for the cross-promotion banner.
    artwork.addClass("Vantrel", [](Stage& on, std::shared_ptr<const Timeline> timeline) {
        return std::make_shared<Clip>(on, std::move(timeline));
    });
    for (const Label& label : labels) {
        SCOPED_TRACE(std::string(label.scene) + ' ' + label.holder + ' ' + std::string(label.key));
        // A new scene for each label, because several rows use the same field with different
        // texts. It also keeps the holder and the field alive for the rest of the round.
        const auto scene = artwork.create(label.scene);
        scene->gotoAndStop(label.frame);
        // A name that is not found, or that belongs to something other than a clip, gives null and
        // stops the test at the next line.
        const Clip* holder = *label.holder != 0 ? dynamic_cast<Clip*>(findNamed(*scene, label.holder)) : scene.get();
        ASSERT_NE(holder, nullptr);
        TextField& field = holder->textField(label.field);
        // Null where the field has no "icon" beside it; the clearance is then not checked.
        const Node* sign = field.parent()->find("icon");
        game.locText(field, label.key, {.maxLine = label.lines, .toCase = label.toCase});
        for (const LocLanguage& language : game.languages()) {
            game.changeLang(language);
            SCOPED_TRACE(language.iconLabel);
            // The style's size counts in the holder's units, but a format's size in the field's. A
            // field that stands at half its holder's height scale needs 28 / 0.5 = 56.
            expectLegibleInItsBox(field, label.smallestSize * holder->stageMatrix().d / field.stageMatrix().d);
            if (sign != nullptr) {
                // The ink box is where the letters are drawn, which may differ from the box of the
                // layout. Both edges are taken to the stage before they are compared, and so the
                // clearance is scaled as well: 3 becomes 1.5 for a field at half width.
                const Rect ink = fonts.layoutOf(field)->inkBox();
                EXPECT_GE(field.toStage({ink.left, ink.top}).x - sign->stageBounds().right,
                          clearance * field.stageMatrix().a);
            }
        }
    }
}

TEST_F(Translations, ThePickerNamesEveryLanguageAtTheStyleSizeOnTheStartPage) {
    constexpr double styleSize = 28;
    const auto root = artwork.create("shell/root");
    root->gotoAndStop(2);
    const auto picker = game.mcComboBox();
    // The holder is looked up only once the scene stands on its second frame.
    root->clip("languageHolder").addChild(picker);
    const auto onStage = [](const TextField& field) { return field.format.size * field.stageMatrix().d; };
    for (const LocLanguage& language : game.languages()) {
        game.changeLang(language);
        SCOPED_TRACE(language.iconLabel);
        // A floor of 1 asks only that the text fits; the sizes are judged further down.
        expectLegibleInItsBox(picker->textField("txt"), 1);
        // Empty for the first name, which is then compared with itself and passes; each later name
        // is compared with the one before it.
        std::optional<double> sizeOfNames;
        for (const LocLanguage& named : game.languages()) {
            const TextField& name = picker->textField("selectPopUp." + named.iconLabel + ".txt");
            expectLegibleInItsBox(name, 1);
            // No name is shrunk to fit its row: they all keep the size of the language's lettering.
            EXPECT_EQ(name.format.size, sizeOfNames.value_or(name.format.size)) << named.iconLabel;
            sizeOfNames = name.format.size;
        }
        // Only the first language is held to the style's size on the stage.
        if (&language == &game.languages().front()) {
            EXPECT_GE(onStage(picker->textField("txt")), styleSize);
            EXPECT_GE(*sizeOfNames * picker->textField("selectPopUp.en_us.txt").stageMatrix().d, styleSize);
        }
    }
}

TEST_F(Translations, ArabicIsJoinedAndRunsFromRightToLeft) {
    const TextBlock word{.text = "بيت"};
    double widthOfLoneLetters = 0;
    for (const char* letter : {"ب", "ي", "ت"})
        widthOfLoneLetters += fonts.measure({.text = letter}).width;
    // Unjoined letters would add up to the full sum, so a word clearly narrower than that has been
    // shaped.
    EXPECT_LT(fonts.measure(word).width, 0.8 * widthOfLoneLetters);
    // The positions are byte offsets: the last letter starts at 4, after two letters of two bytes
    // each. The first letter must lie to its right.
    EXPECT_GT(fonts.characterBox(word, 0).left, fonts.characterBox(word, word.text.find("ت")).left);
}

} // namespace
} // namespace tw

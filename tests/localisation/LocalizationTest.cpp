/*
 * Runs LocVANTREL on a fake device whose tables each name themselves, so a text such as "in PT"
 * tells which one was loaded. The language is chosen during construction, so device languages,
 * stored values and files must be set up before that. A choice is kept in the "localization"
 * store, where a second dictionary on the same platform can find it. Text fields handed to a
 * dictionary are rewritten whenever its language changes.
 */
#include "localisation/Languages.h"
#include "localisation/LocVANTREL.h"
#include "stage/TextField.h"
#include "support/FakePlatform.h"
#include "support/TestStage.h"

namespace tw {
namespace {

/// A device whose tables each say "in" and their own resource id under the key NAME.
struct Device : FakePlatform {
    // RESERVE is in the EN table alone, so its text under another language can only have come from
    // there.
    Device() {
        for (const LanguageEntry& entry : languageEntries) {
            const std::string id(entry.resourceId);
            files.put({Folder::Install, "assets/text/crosspromo/LocVANTREL_" + id + ".txt"},
                      "NAME=in " + id + "\r\n" + (id == "EN" ? "RESERVE=reserve\r\n" : ""));
        }
    }
};

// The label must belong to a listed language, because the result of the search is dereferenced
// unchecked.
void pick(Localization& loc, std::string_view iconLabel) {
    loc.changeLang(*std::ranges::find(loc.languages(), iconLabel, &LocLanguage::iconLabel));
}

TEST(Localization, ChoosesTheStoredLanguageThenTheDevicesThenTheFirst) {
    struct Case {
        const char *stored, *storedIcon;
        std::vector<std::string> device;
        const char *text, *code;
    };
    // A code can belong to two tables: EN to UK and EN, AR to ARA and AR. The stored icon decides
    // between them, but only together with its code: AR with es_ar gives AR, while FI with es_ar
    // stays FI. A stored code that is unknown, like XX, leads to EN and not to the device's "de".
    const Case cases[] = {
        {"", "", {"en-US"}, "in UK", "EN"},
        {"", "", {"pt-BR"}, "in PT", "PT"},
        {"", "", {"es_MX"}, "in ES", "ES"},
        {"", "", {"zh.UTF-8"}, "in ZH", "ZH"},
        {"", "", {"el"}, "in EN", "EN"},
        {"", "", {}, "in EN", "EN"},
        // Languages whose codes begin with those of others.
        {"", "", {"fil-PH"}, "in EN", "EN"},
        {"", "", {"csb"}, "in EN", "EN"},
        // The first of the device's languages that has an entry.
        {"", "", {"nn-NO", "nb", "de"}, "in NB", "NB"},
        {"AR", "", {"de"}, "in ARA", "AR"},
        {"thai", "", {"de"}, "in TH", "TH"},
        {"XX", "", {"de"}, "in EN", "EN"},
        {"AR", "es_ar", {"de"}, "in AR", "AR"},
        {"FI", "es_ar", {"de"}, "in FI", "FI"},
    };
    for (const Case& c : cases) {
        Device fake;
        fake.device.languages = c.device;
        fake.stores.open("localization").set("loc", c.stored);
        fake.stores.open("localization").set("icon", c.storedIcon);
        EXPECT_EQ(LocVANTREL(fake.platform).getTxt("NAME"), c.text)
            << c.stored << '/' << testing::PrintToString(c.device);
        // The chosen code is written back even when nothing was stored or the stored one was in
        // another form, as with "thai", which becomes TH.
        EXPECT_EQ(fake.flushedValue("localization", "loc"), c.code);
    }
}

TEST(Localization, EveryChoiceReachesAnotherDictionaryOnceThatChoosesAgain) {
    Device fake;
    LocVANTREL picking(fake.platform);
    LocVANTREL following(fake.platform);
    for (const LocLanguage& language : picking.languages()) {
        picking.changeLang(language);
        // The second dictionary keeps its old text until it is told to read the store again.
        EXPECT_NE(following.getTxt("NAME"), picking.getTxt("NAME"));
        following.loadCookiesOrUseOSlangOrSetDefault();
        EXPECT_EQ(following.getTxt("NAME"), picking.getTxt("NAME"));
    }
}

TEST(Localization, AFieldKeepsItsFirstKeyAndOptionsThroughLanguageChanges) {
    Device fake;
    TestStage stage;
    LocVANTREL loc(fake.platform);
    TextField field(stage, {.format = {.size = 19}, .box = {200, 101}});
    {
        // This field is destroyed before any language change, so the dictionary must have let go
        // of it by then, or a later pick would write to a dead object.
        TextField shortLived(stage);
        loc.locText(shortLived, "NAME");
    }
    loc.locText(field, "NAME", {.maxLine = 0, .toCase = CaseMode::caseUp});
    // The field already has a key, so this second key and its lower case are ignored.
    loc.locText(field, "RESERVE", {.toCase = CaseMode::caseLow});
    EXPECT_EQ(field.text, "IN UK");

    // Each size is worked out from the first 19, not from the one before. If the changes added up,
    // Polish would stay at the 18 of Swedish.
    for (const auto& [icon, text, size] : {std::tuple{"sv", "IN SV", 18}, {"pl", "IN PL", 19}, {"de", "IN DE", 20}}) {
        pick(loc, icon);
        EXPECT_EQ(field.text, text);
        EXPECT_EQ(field.format.size, size);
        EXPECT_EQ(field.y, 48 - size * 1.25 / 2);
    }
}

TEST(Localization, AnAreaKeepsItsFirstOptionsButTakesNewTexts) {
    Device fake;
    TestStage stage;
    LocVANTREL loc(fake.platform);
    TextField field(stage, {.box = {105, 100}});
    loc.writeInArea(field, "a much longer name..", {.size = 16, .toCenter = false});
    EXPECT_EQ(field.format.size, 10);
    // The new text is taken but the 30 is not. After the change to French the size is 15, near the
    // first 16, so the 10 that the long text needed doesn't stick either.
    loc.writeInArea(field, "short", {.size = 30});
    pick(loc, "fr");
    EXPECT_EQ(field.text, "short");
    EXPECT_EQ(field.format.size, 15);
    // Still at the top, as the first call's toCenter = false holds.
    EXPECT_EQ(field.y, 0);
}

TEST(Localization, AMissingTextComesFromEnglishOrShowsItsKey) {
    Device fake;
    fake.device.languages = {"de"};
    // Has to go before the dictionary is built, since that is when the German table is looked for.
    // Its absence is logged as one fault and the dictionary stays usable.
    fake.files.contents.erase({Folder::Install, "assets/text/crosspromo/LocVANTREL_DE.txt"});
    TestStage stage;
    LocVANTREL loc(fake.platform);
    EXPECT_EQ(fake.log.faults.size(), 1U);

    TextField known(stage);
    TextField unknown(stage);
    loc.locText(known, "RESERVE");
    // NONE is in no table, so the key itself is shown between exclamation marks, and the case
    // option applies to it too.
    loc.locText(unknown, "NONE", {.toCase = CaseMode::caseLow});
    EXPECT_EQ(known.text, "reserve");
    EXPECT_EQ(unknown.text, "!!!none!!!");
}

TEST(Localization, OnlyBlanksStartAWordToCapitalise) {
    const FakeLetterCase letters;
    EXPECT_EQ(applyCase("  one two", CaseMode::caseUpFirst, letters), "  One two");
    // Neither the hyphen nor the line break starts a word, so "b" and "three" stay small. Other
    // letters keep their case, as the W of "tWo" shows.
    EXPECT_EQ(applyCase("one  tWo-b\nthree four", CaseMode::caseUpFirstAll, letters), "One  TWo-b\nthree Four");
}

} // namespace
} // namespace tw

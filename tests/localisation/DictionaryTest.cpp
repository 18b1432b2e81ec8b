/*
 * Feeds small tables to a LocalizationDictionary and checks the texts it returns and the lines it
 * logs. A table is a run of KEY=text lines; a second, reserve table answers where the main one has
 * no text.
 */
#include "localisation/LocalizationDictionary.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using testing::ElementsAre;

TEST(Dictionary, ReadsATable) {
    struct Case {
        const char* table;
        const char* key;
        std::optional<std::string> text;
    };
    // The last character before the line feed is dropped whether or not it is a carriage return,
    // so "KEY=ok\n" gives "o". Lengths count characters, not bytes: "K=ab\r" has five and is read,
    // while "K=a\r" and "K=я\r" have four and give nothing. The first '=' ends the key, "\c"
    // becomes a line break, and the later of two equal keys wins.
    const Case cases[] = {
        {"\xEF\xBB\xBFKEY=ok\r\n", "KEY", "ok"},
        {"KEY=ok\n", "KEY", "o"},
        {"KEY=да\n", "KEY", "д"},
        {"KEY=\r\n", "KEY", ""},
        {"LONG=\n", "LONG", ""},
        {"K=ab\r\n", "K", "ab"},
        {"K=a\r\n", "K", {}},
        {"K=я\r\n", "K", {}},
        {"KEY=a=b\\c\r\n", "KEY", "a=b\nc"},
        {"KEY=first\r\nKEY=second\r\n// end", "KEY", "second"},
        {" KEY=ok\r\n", " KEY", {}},
        {"/KEY=ok\r\n", "/KEY", {}},
        {"KEY =ok\r\n", "KEY", {}},
    };
    FakeLog log;
    LocalizationDictionary dictionary(log);
    for (const auto& [table, key, text] : cases) {
        // Each call replaces the table before it: "K" is "ab" in one case and must be absent in
        // the next.
        dictionary.parseAndFillDic(table);
        EXPECT_EQ(dictionary.getTxt(key), text) << table;
    }
}

TEST(Dictionary, ReportsALineWithoutASignAndReadsOn) {
    FakeLog log;
    LocalizationDictionary dictionary(log);
    // Comments and blank lines raise no error but are counted, so the faulty line is number 3.
    dictionary.parseAndFillDic("// comment\r\n\r\nno sign\r\nKEY=ok\r\n");
    EXPECT_EQ(dictionary.getTxt("KEY"), "ok");
    EXPECT_THAT(log.lines, ElementsAre("[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:3"));
}

TEST(Dictionary, TheReserveAnswersForMissingAndEmptyTexts) {
    FakeLog log;
    LocalizationDictionary dictionary(log);
    // An empty text in the main table counts as missing and falls back to the reserve. BLANK is
    // empty in the reserve itself and comes back as an empty text, not as nullopt.
    dictionary.setReserveDictionary("OWN=own\r\nEMPTY=empty\r\nMISSING=missing\r\nBLANK=\r\n");
    dictionary.parseAndFillDic("OWN=eigen\r\nEMPTY=\r\n");
    EXPECT_EQ(dictionary.getTxt("OWN"), "eigen");
    EXPECT_EQ(dictionary.getTxt("EMPTY"), "empty");
    EXPECT_EQ(dictionary.getTxt("MISSING"), "missing");
    EXPECT_EQ(dictionary.getTxt("BLANK"), "");

    log.lines.clear();
    EXPECT_EQ(dictionary.getTxt("NONE"), std::nullopt);
    const auto line = "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: NONE";
    // With a reserve set, one lookup of an absent key logs the same line twice.
    EXPECT_THAT(log.lines, ElementsAre(line, line));
}

} // namespace
} // namespace tw

/*
 * Runs command lists of the consent script and compares the whole trail they leave, then tests the
 * syntax readers and the typed values on their own. The Script host writes each call it gets from
 * the runner into one text and adds the global values at the end, so a single string shows both
 * what was done and what was stored. The expected strings record odd results as well as plain
 * ones, and a change to the parser that looks harmless will show up here.
 */
#include "privacy/script/CommandRunner.h"
#include "privacy/script/GlobalValues.h"
#include "privacy/script/ScriptSyntax.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

using Names = std::vector<script::Named>;

/// One element, "box", with a number `size` and a part `lid`; static commands are noted.
struct Script : CommandRunner::Host {
    GlobalValues values;
    // Built on values, which must therefore be declared before it: members are initialised in the
    // order of their declaration.
    CommandRunner runner{*this, values};
    ScriptObject box;
    ScriptObject lid;
    // Bound to box.size, so a script both reads and changes it.
    int size = 7;
    std::string noted;

    Script() {
        box.field("size", size);
        box.part("lid", [this] { return &lid; });
        // One callback serves two properties: play is true for frameP and false for frameS.
        lid.timeline(
            [this](const ScriptValue& frame, bool play) { note((play ? "play " : "stop ") + frame.toText()); });
    }
    virtual ~Script() = default;

    /// What the list did, then every global value.
    std::string run(const std::string& list) {
        // Only ScriptFault is turned into a note; ScriptOverflow passes through to the caller, and
        // then nothing is noted.
        try {
            runner.run(list);
        } catch (const ScriptFault&) {
            note("fault");
        }
        // The values come sorted by name, not in the order in which the list set them.
        for (const auto& [name, value] : values.entries())
            note(name + '=' + value.toText());
        return noted;
    }

    void note(const std::string& what) { noted += (noted.empty() ? "" : ", ") + what; }
    ScriptObject* findElement(std::string_view name) override { return name == "box" ? &box : nullptr; }
    void save() override { note("save"); }
    void gotoPopup(std::string_view word) override { note("goto " + std::string(word)); }
    void scaleConsentButton(double scale) override { note("scale " + ScriptValue(scale).toText()); }
    void trace(const std::string& line) override { note(line); }
};

// A command counts only once its semicolon is there, so "int_a=1; int_b=2" sets int_a alone, and
// an unclosed bracket swallows the rest. A fault ends the whole list, also outside its block, but
// keeps what was set before. A null int_agree is neither below 1 nor at least 0, so only the first
// of the three conditions holds.
TEST(ScriptLanguage, CommandListsKeepTheirOddities) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"goto=game", ""},
        {"int_a=1; int_b=2", "int_a=1"},
        {"int_a=1;int_b=2;", "int_a=1, int_b=2"},
        {"int_a \t= 1 2;", "int_a=1"},
        {"no assignment; save=; btnMainConsent=0.5;", "save, scale 0.5"},
        {"if(1==2)[int_a=1;] int_b=2;", "int_b=2"},
        {"if(1==1)[int_a=1;]; int_b=2;", "int_a=1, int_b=2"},
        {"if(1<2)[if(2>=2)[int_a=1; int_b=2;] if(3<=2)[int_c=3;] ] ", "int_a=1, int_b=2"},
        {"[save=1; int_a=1;] tr=box.size;", "save, \tbox.size = 7"},
        {"[int_gift=1;] ", ""}, // the letters "if" make it a conditional block, and it has no condition
        {"if(int_agree==null)[goto=ask;] if(int_agree<1)[goto=less;] if(int_agree>=0)[goto=more;] ", "goto ask"},
        {"str_c=str_EU; if(str_c==str_EU)[goto=bare;] if(any.str_c==str_EU)[goto=dotted;] ", "goto dotted, str_c=EU"},
        {"int_a=1; if(int_a == 1.0)[goto=same;] if(int_a!=true)[goto=differs;] ", "goto same, goto differs, int_a=1"},
        {"int_a=-1; int_b=7.9; int_c=box.size; other=1; x.int_d=4;", "int_a=null, int_b=7, int_c=7, int_d=4"},
        {"str_a=cmd_goto=game; num_b=1x; bol_c=str_false; bol_d=false;",
         "bol_c=true, bol_d=false, num_b=NaN, str_a=goto=game;"},
        {"box.size=3; int_a=box.size; box.lid.frameS=2; box.lid.frameP=str_open;", "stop 2, play open, int_a=3"},
        {"int_a=1; if(1==1)[box.parent.x=1; int_b=2;] int_c=3;", "fault, int_a=1"},
        {"int_a=box.stage; int_b=2;", "fault"},
        {"int_a=1; int_b=2; [never closed; int_c=3;", "int_a=1, int_b=2"},
    };
    // A new Script for each list, as values, size and notes would carry over.
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(Script().run(list), expected) << list;
}

TEST(ScriptLanguage, DeepNestingOverflowsAndTheRunnerRecovers) {
    std::string list = "int_a=1;";
    // Wraps the list from the inside out, so the assignment to int_a lies 200 blocks deep and is
    // never reached.
    for (int level = 0; level < 200; ++level)
        list = "if(1==1)[" + list + "] ";
    Script script;
    EXPECT_THROW(script.run(list), ScriptOverflow);
    // The same runner again: its nesting count must have gone back to the start although the first
    // run ended in an exception.
    EXPECT_EQ(script.run("if(1==1)[int_b=2;] "), "int_b=2");
}

TEST(ScriptLanguage, NamesOfPairsAndGroups) {
    // Words before a name are dropped, a quoted text may span lines and hold brackets, and the
    // unclosed last pair is left out.
    EXPECT_EQ(script::readPairs("note a:'1', b: '[{\"\n'\tc:'3' open:'x"),
              (Names{{"a", "1"}, {"b", "[{\"\n"}, {"c", "3"}}));
    EXPECT_EQ(script::readPairs("a:'1'b:'2'"), (Names{{"a", "1"}, {"a", "2"}})) << "no separator: the earlier name";
    EXPECT_EQ(script::readPairs("a:'1',\nb:'2'"), (Names{{"a", "1"}, {"\nb", "2"}}))
        << "a line break separates nothing";
    // Only the outermost braces are split; the groups inside "one" stay text for a later reading.
    EXPECT_EQ(script::readGroups("one:{a:{}, b:{}} text two: {}"), (Names{{"one", "a:{}, b:{}"}, {"two", ""}}));
    // The word popup_group ends the settings even inside quotes, which leaves an open quote
    // behind.
    EXPECT_EQ(script::cutSections("a:'popup_group' b").settings, "a:'");
}

// Integers drop their fraction and wrap at 32 bits: 4294967297 is 2^32 + 1 and becomes 1. The text
// "false" is true because it isn't empty. A name without a type prefix and underscore stores
// nothing.
TEST(GlobalValues, ANamesPrefixGivesTheType) {
    const std::vector<std::tuple<std::string, ScriptValue, ScriptValue>> cases = {
        {"int_a", -2.5, -2},
        {"int_a", "7.9", 7},
        {"int_a", "seven", 0},
        {"int_a", true, 1},
        {"int_a", 4294967297., 1},
        {"int_a", "null", {}},
        {"num_a", " 0x1F ", 31.0},
        {"str_a", 0.1, "0.1"},
        {"str_a", 1e6, "1000000"},
        {"bol_a", "", false},
        {"bol_a", "false", true},
        {"bol_a", 0, false},
        {"int", 1, {}},
        {"age_int", 1, {}},
        {"str_a", true, "true"},
    };
    for (const auto& [name, written, expected] : cases) {
        GlobalValues values;
        values.set(name, written);
        EXPECT_EQ(values.get(name), expected) << name << " = " << written.toText();
    }
}

TEST(GlobalValues, TheStoredFormKeepsTypesAndSurvivesDamage) {
    GlobalValues values;
    values.set("int_age", {});
    values.set("str_country", "E\"U");
    values.set("bol_on", true);
    values.set("num_whole", 2);
    // setRaw() skips the conversion: the entry keeps 0.5 through storing, and only get() cuts it
    // to 0.
    values.setRaw("int_btn_consent", 0.5);
    EXPECT_EQ(GlobalValues::deserialise(values.serialise()).entries(), values.entries());
    EXPECT_EQ(values.get("int_btn_consent"), ScriptValue(0));

    values.set("num_odd", "x");
    values.set("str_bytes", "\xff");
    // NaN is unequal to itself, hence isnan. The lone 0xff byte set beside it is not valid UTF-8
    // and must not cost the other values their place in the store.
    EXPECT_TRUE(std::isnan(GlobalValues::deserialise(values.serialise()).get("num_odd").toNumber()));
    EXPECT_TRUE(GlobalValues::deserialise("{\"int_agree\":").entries().empty());
}

} // namespace
} // namespace tw

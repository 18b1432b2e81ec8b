/*
 * Drives popups that are written in a small script language and checks the elements that they put
 * on the stage. A test launches a script, finds elements by their path, taps them at their centre,
 * and reads the outcome from the stage or from script variables. Properties are read by running a
 * script as well, so the checks cover what scripts are allowed to see.
 */
#include "platform/desktop/Offscreen.h"
#include "privacy/CtrlEU.h"
#include "support/ServicesTest.h"

namespace tw {
namespace {

using namespace testing;

class Elements : public ServicesTest {
protected:
    /// Shows a popup of these elements; there is also a second popup, "next".
    void show(const std::string& elements) {
        // Every call launches anew, so one test can show several popups in turn.
        launch("popup_group:{ first:{ " + elements + " } next:{ ctrl_next:{} } }");
    }
    // Looked up afresh on each call, because a goto or a launch puts another popup in place; a
    // reference kept across either would be stale.
    Clip& popup() const { return stage.top().clip("root.ctrlEU.curPopUp"); }
    TextField& field(std::string_view path) const { return popup().textField(path); }
    Point middleOf(std::string_view path) const { return popup().child(path).stageBounds().centre(); }
    void press(std::string_view path) { tap(middleOf(path)); }
    void run(const std::string& list) {
        act([&] { bootUp().privacyPolicy().interpreter().parseCmdList(list); });
    }
    /// A property, as the script reads it.
    std::string read(const std::string& reference) {
        // The first assignment leaves "fault" behind if the second is refused, so an unreadable
        // property cannot pass for the value read before it.
        run("str_read=str_fault; str_read=" + reference + ';');
        return value("str_read");
    }

    /// Presses a right or a wrong answer of the parents' task.
    void answer(bool right) {
        for (const std::string button : {"b0", "b1", "b2", "b3", "b4", "b5"}) {
            // Takes the first button whose text agrees with the result, or the first that does not
            // when a wrong answer is wanted.
            if ((field("prtask_a.mc." + button + ".txt").text == read("prtask_a.result")) == right)
                return press("prtask_a.mc." + button);
        }
        FAIL() << "no such answer";
    }
};

TEST_F(Elements, PropertiesAreSetInOrderAndBadOnesSkipped) {
    // Order decides what onStart sees: x is already 5, y is still 0, and ctrl_b does not exist
    // yet. The unknown property and the one that reaches for the parent are skipped, and y is set
    // after them. A frame later onEf reads 6, then its forbidden assignment ends the list, so
    // int_never stays unset.
    show("ctrl_a:{x:'5', onStart:'int_x=ctrl_a.x; int_y=ctrl_a.y; int_b=ctrl_b.x;', nothing:'1', parent.x:'9', y:'6', "
         "visible:'false', onEf:'int_frames=ctrl_a.y; ctrl_a.root.x=1; int_never=1;'} ctrl_b:{x:'1'}");
    frames(1);
    EXPECT_THAT((Texts{value("int_x"), value("int_y"), value("int_b"), value("int_frames"), value("int_never")}),
                ElementsAre("5", "0", "null", "6", "null"));
    EXPECT_EQ(read("ctrl_a.visible"), "true") << "in a pair, any text is true";
    // Unlike a pair, a command list can set the property to false.
    run("ctrl_a.visible=false; this.y=20;");
    EXPECT_EQ(read("ctrl_a.visible"), "false");
    EXPECT_EQ(popup().position(), (Point{0, 20}));
    // A script may neither climb out of its popup nor read an element's name.
    for (const char* path : {"ctrl_a.parent.x", "this.stage.x", "this.root.x", "ctrl_a.name"})
        EXPECT_EQ(read(path), "fault") << path;
}

TEST_F(Elements, AListOutlivesTheElementThatItsGotoRemoves) {
    show("btn_a:{onPress:'int_clicked=btn_a.clicked; goto=next; int_after=ctrl_next.alpha;'}");
    press("btn_a");
    // The texts are joined, not added: 1 for the click and 1 for the alpha of an element in the
    // next popup, which the list reaches after btn_a has gone.
    EXPECT_EQ(value("int_clicked") + value("int_after"), "11");

    // The popup is left while it is still being built, so the button after ctrl_a must not be
    // added.
    show("ctrl_a:{onStart:'goto=game;'} btn_stray:{}");
    EXPECT_THAT(popup().children(), IsEmpty());
}

TEST_F(Elements, PopupsKeepTheirProportionsOnAWideScreenAndInAResizedWindow) {
    device.device.screenWidth = 2000;
    device.device.screenHeight = 900;
    launch("curPopUp.x:'10' popup_group:{ first:{ btn_a:{} } }");
    // The stage is 1280 by 768, a ratio of 5/3, and the screen's is 20/9. The width shrinks by 5/3
    // over 20/9, which is 0.75, and 1.19 * 0.75 = 0.8925. The script's x of 10 is scaled likewise,
    // to 8.925.
    EXPECT_DOUBLE_EQ(popup().scaleX, 0.8925);
    EXPECT_DOUBLE_EQ(popup().scaleY, 1.19);
    EXPECT_DOUBLE_EQ(popup().x, 8.925);

    device.device.screenWidth = 1000;
    device.device.screenHeight = 1000;
    frames(1);
    // A square window has the ratio 1, so the width is now stretched by 1280 / 768, starting from
    // 1.19 and not from the earlier result.
    EXPECT_NEAR(popup().scaleX, 1.19 * 1280 / 768, 1e-9);
    EXPECT_DOUBLE_EQ(popup().scaleY, 1.19);
    EXPECT_NEAR(popup().x, 10 * popup().scaleX, 1e-9);
}

TEST_F(Elements, AScriptReadAfterAnotherStretchesThePopupsFromTheirDrawnSize) {
    device.device.screenWidth = 2000;
    device.device.screenHeight = 900;
    // The server's script shows no popup, so the built-in one is read after it.
    launch("curPopUp.x:'10' curPopUp.scaleY:'0.9' onStart:'int_agree=0;' "
           "popup_group:{ popup_parents_flag:{ btn_a:{} } }");
    ASSERT_EQ(value("int_agree"), "null");
    run("goto=popup_parents_flag;");
    // The script's own 0.9 is multiplied in once, giving 1.071, although two scripts have been
    // read.
    EXPECT_DOUBLE_EQ(popup().scaleY, 0.9 * 1.19);
    EXPECT_DOUBLE_EQ(popup().scaleX, 0.9 * 0.8925);
    EXPECT_DOUBLE_EQ(popup().x, 10 * popup().scaleX);
}

TEST_F(Elements, PicturesAreSizedAndTintedAndButtonsPlaceTheirLabel) {
    show("pic_a:{width:'200', defPic:'BmpFlagUp', color:'#FF8000'} pic_b:{defPic:'VecBgBlue', color:'red'} "
         "vec_a:{height:'50', defPic:'VecBgBlue'} vec_b:{defPic:'../x'} btn_a:{textSize:'30', text:'Go'}");
    EXPECT_NEAR(popup().child("pic_a").width(), 200, 1e-6);
    EXPECT_EQ(popup().child("pic_a").tint, (Colour{1, 0.5, 0}));
    // A colour name is not understood and gives black.
    EXPECT_EQ(popup().child("pic_b").tint, (Colour{0, 0, 0}));
    EXPECT_NEAR(popup().child("vec_a").height(), 50, 1e-6);
    // Without a usable width or picture the width reads as 0, and vec_b has no inner clip to ask.
    EXPECT_EQ(read("pic_b.width") + read("vec_b.width") + read("vec_b.mc.x"), "00fault");
    EXPECT_EQ(field("btn_a.txt.tf").text + read("btn_a.txt.height"), "Go40");
    // The label is centred in what the background leaves: one 90 high would give 3 + (90 - 40 -
    // 10) / 2 = 23.
    EXPECT_DOUBLE_EQ(popup().child("btn_a.txt").y, 3 + (popup().child("btn_a.bg").height() - 40 - 10) / 2);
}

TEST_F(Elements, ALinkHasItsOwnLookAndPressArea) {
    const std::string link = "<a color=0x0000FF underline=1 textSize=40 onPress=[int_hit=1;]>these</a>";
    show("txt_a:{width:'500', textSize:'30', text:'Read " + link + " rules'} txt_b:{y:'-200', width:'500', text:'" +
         link + "', color:'255'}");
    const TextField& text = field("txt_a.tf");
    EXPECT_EQ(text.text, "Read these rules");
    // "Read " takes 5 letters, so the link covers 5 up to but not including 10.
    EXPECT_THAT(text.ranges, ElementsAre(TextRange{5, 10, 40, Colour::rgb(0xFF), true}));
    // Position 3 is the last letter before the link and 11 the first letter after it, each one
    // space away.
    for (const std::size_t outside : {3, 11})
        tap(text.toStage(text.characterBox(outside).centre()));
    EXPECT_EQ(value("int_hit"), "null");
    tap(text.toStage(text.characterBox(9).centre()));
    EXPECT_EQ(value("int_hit"), "1");

    EXPECT_FALSE(popup().find("txt_b.btn")) << "a link that ends the text has no press area";
    EXPECT_FALSE(field("txt_b.tf").ranges.at(0).colour) << "a later colour covers the link too";
}

TEST_F(Elements, TheKeypadTakesTwoDigitsAndTheButtonsOneAge) {
    show("agebtns9_a:{x:'-300', onPress:'int_age=agebtns9_a.userAge;'} agebtns20_a:{x:'200'}");
    // Presses the keys in turn and returns the text shown, its colour, whether the entry is valid,
    // and the age, all in one string.
    const auto type = [this](const std::string& pad, const Texts& keys) {
        for (const std::string& key : keys)
            press(pad + ".mc." + key);
        const TextField& shown = field(pad + ".mc.txt_age");
        return shown.text + (shown.format.colour == Colour::rgb(0xFF0000) ? " red " : " grey ") +
               read(pad + ".correctValue") + ' ' + read(pad + ".userAge");
    };
    // Erasing an empty entry does nothing, and an age of 0 is shown in red as not valid.
    EXPECT_EQ(type("agebtns9_a", {"bb", "b0"}), "0 red 0 0");
    EXPECT_EQ(type("agebtns9_a", {"bb"}), " grey 0 0");
    // The third digit is ignored.
    EXPECT_EQ(type("agebtns9_a", {"b1", "b2", "b3"}), "12 grey 1 12");
    EXPECT_EQ(value("int_age"), "12") << "onPress sees the entry after the key";
    // The open-ended button counts as its lowest age.
    EXPECT_EQ(type("agebtns20_a", {"b1"}), "18+ grey 1 18");
    EXPECT_EQ(type("agebtns20_a", {"bb"}), " grey 0 0");
    EXPECT_EQ(type("agebtns20_a", {"b19"}), "0 red 0 0");
}

TEST_F(Elements, TheWheelStepsByArrowAndByDrag) {
    device.device.calendarYear = 2030;
    show("scroll_a:{}");
    const auto lines = [this] { return field("scroll_a.mc.txt").text; };
    // The wheel starts between two years, with the age taken from the upper one: 2030 - 2012 = 18.
    EXPECT_EQ(lines() + read("scroll_a.userAge") + read("scroll_a.yearMoved"), "2012\n---\n2013\n18false");

    stage.pointerDown(middleOf("scroll_a.mc.btnUp"));
    // The press itself moves one step at once, before any frame has passed; holding it then brings
    // the wheel to 2010.
    EXPECT_EQ(lines(), "2011\n2012\n2013\n");
    frames(16);
    stage.pointerUp({0, 0});
    frames(16);
    EXPECT_EQ(read("scroll_a.yearUser") + read("scroll_a.yearMoved"), "2010true");

    const Point wheel = middleOf("scroll_a.mc.txt");
    stage.pointerDown(wheel);
    stage.pointerMove(wheel + Point{0, 30});
    frames(10);
    stage.pointerUp({0, 0});
    // Dragging down by 30 moves from 2010 to 2011, and 2030 - 2011 = 19.
    EXPECT_EQ(read("scroll_a.userAge"), "19") << "one step, and no more while the finger rests";

    run("scroll_a.ageAdult=0;");
    press("scroll_a.mc.btnDown");
    // The calendar year is the last one, so the line below it stays empty.
    EXPECT_EQ(lines(), "2029\n2030\n\n");
}

TEST_F(Elements, TheParentsTaskIsSolvableAndCountsWrongAnswers) {
    show("prtask_a:{errorMax:'3'}");
    for (int round = 0; round < 40; ++round) {
        const bool multiplies = round % 2 == 0;
        // Setting version 9 after 2 still leaves a subtraction.
        run(multiplies ? "prtask_a.version=1;" : "prtask_a.version=2; prtask_a.version=9;");
        int a = 0, b = 0;
        ASSERT_EQ(
            std::sscanf(field("prtask_a.mc.txt_task").text.c_str(), multiplies ? "%d x %d = " : "%d - X = %d", &a, &b),
            2);
        // The result is worked out from the text on show: "9 - X = 4" would need 5.
        EXPECT_EQ(read("prtask_a.result"), std::to_string(multiplies ? a * b : a - b));
    }
    std::string states = read("prtask_a.state");
    for (const bool right : {false, false, false, true}) {
        answer(right);
        states += ' ' + read("prtask_a.state");
    }
    // The task starts at -1, a wrong answer gives 2, the third wrong one reaches errorMax and
    // gives 3, and a right one still gives 1 after that.
    EXPECT_EQ(states, "-1 2 2 3 1");
    EXPECT_TRUE(field("prtask_a.mc.txt_wrong").visible);
}

TEST_F(Elements, APopupOfTooManyElementsIsGivenUp) {
    for (const std::size_t count : {200, 300}) {
        std::string elements;
        for (std::size_t element = 0; element < count; ++element)
            elements += "ctrl_e" + std::to_string(element) + ":{} ";
        show(elements);
        // Too many elements leave an empty popup, not the first part of it; the 250 here merely
        // separates the two counts tried.
        EXPECT_EQ(popup().children().size(), count < 250 ? count : 0) << count;
    }
}

TEST_F(Elements, ExtremeValuesCanStillBeDrawn) {
    for (const std::string extreme : {"1e308", "1e-300", "-2147483648", "x", "\xff"}) {
        std::string pairs;
        for (const char* name :
             {"defPic", "textSize", "adt", "ageAdult", "errorK", "text", "width", "height", "scaleX"})
            pairs += std::string(name) + ":'" + extreme + "', ";
        // In vec_a a second defPic follows the extreme one and replaces it, so the extreme sizes
        // meet a real picture.
        show("btn_a:{" + pairs + "} scroll_a:{" + pairs + "} vec_a:{" + pairs + " defPic:'VecBgBlue'}");
        tap(stageRect.centre());
        frames(1);
        EXPECT_NO_THROW(Offscreen(320, 192).paint(stage)) << extreme;
    }
}

TEST_F(Elements, WhatCannotBeDrawnDoesNotTakeTheRestOfThePopupWithIt) {
    // One label is scaled up a hundredfold, and one button is almost without height.
    for (const std::string undrawable :
         {"btn_a:{txt.x:'-500', txt.scaleX:'100', txt.align:'left'}", "btn_a:{y:'0.5', scaleY:'1e-9'}"}) {
        show(undrawable + " pic_a:{defPic:'BmpBgDark', x:'-50', y:'-50'}");
        Offscreen screen;
        screen.paint(stage);
        // The picture comes after the undrawable element, so its colour in the middle of the stage
        // shows that painting went on.
        EXPECT_EQ(screen.pixel(stageWidth / 2, stageHeight / 2), 0x4A2318U) << undrawable;
    }
}

} // namespace
} // namespace tw

/*
 * Checks the line breaks, the size and the height on the field that fitText settles on, with
 * letter measures simple enough to work out by hand. Each case sets a box, a line limit or a
 * stretch, fits one text and reads the field back.
 */
#include "localisation/TextFit.h"
#include "stage/TextField.h"
#include "support/TestStage.h"

namespace tw {
namespace {

// On the test stage a letter is half as wide as the text's size, and a line 1.25 times as high.

TEST(TextFit, BreaksAtBlanksBeforeItShrinks) {
    struct Case {
        const char* what;
        const char* text;
        int maxLines;
        Size box;
        const char* shown;
        int size;
    };
    // Sizes stop a little short of the box. "lemon cheesecake" has 16 letters, so it is 88 wide at
    // 11; at 12 it would be 96, which is not taken in a box of 100. With two lines, "layer cake"
    // sets the size: 10 letters at 15 are 75 of 80.
    const Case cases[] = {
        {"fits", "cake", 1, {100, 100}, "cake", 20},
        {"one line", "lemon cheesecake", 1, {100, 100}, "lemon cheesecake", 11},
        {"three lines", "honey layer cake", 3, {80, 100}, "honey\nlayer\ncake", 20},
        {"two lines", "honey layer cake", 2, {80, 100}, "honey\nlayer cake", 15},
        {"low box", "cake", 3, {100, 25}, "cake", 16},
        {"long word", "cheesecake", 3, {55, 100}, "cheesecake", 10},
        {"own line feed", "a\nb\nc", 1, {100, 100}, "a\nb\nc", 20},
        {"overflow by the last letter", "cream tart", 2, {95, 100}, "cream tart", 18},
        {"hopeless", "a b c", 3, {4, 4}, "a b c", 1},
    };
    TestStage stage;
    for (const Case& c : cases) {
        // The field starts out not bold, so the last check shows that fitting sets it.
        TextField field(stage, {.format = {.bold = false}, .box = c.box});
        fitText(field, c.text, {.maxLines = c.maxLines, .largestSize = 20}, 0);
        EXPECT_EQ(field.text, c.shown) << c.what;
        EXPECT_EQ(field.format.size, c.size) << c.what;
        EXPECT_TRUE(field.format.bold);
    }
}

TEST(TextFit, GivesUpAfterAHundredSizes) {
    TestStage stage;
    TextField field(stage, {.box = {20, 20}});
    fitText(field, "a b", {.maxLines = 3, .largestSize = 150}, 0);
    EXPECT_EQ(field.text, "a b");
    // 150 down to 51 is a hundred sizes. At 51 a letter is still 25.5 wide in a box of 20, and the
    // text comes back unbroken.
    EXPECT_EQ(field.format.size, 51);
}

TEST(TextFit, HeedsHowTheFieldIsStretched) {
    struct Case {
        double scaleX, scaleY, size, y;
    };
    // The expected y is 50 - 2 - half the line's height times scaleX / scaleY: 50 - 2 - 11.25 *
    // 0.8 = 39 in the second case. A scale of zero gives the same as an even stretch.
    const Case cases[] = {{2, 2, 20, 35.5}, {0.8, 1, 18, 39}, {0.5, 1, 20, 41.75}, {0, 0, 20, 35.5}};
    TestStage stage;
    auto& sign = stage.top().add<Clip>();
    auto& field = sign.add<TextField>(TextBlock{.box = {105, 100}});
    for (const Case& c : cases) {
        sign.scaleX = c.scaleX;
        sign.scaleY = c.scaleY;
        fitText(field, "cheesecake", {.largestSize = 20, .centreLine = 50}, 0);
        EXPECT_EQ(field.format.size, c.size) << c.scaleX;
        EXPECT_DOUBLE_EQ(field.y, c.y) << c.scaleX;
    }
}

} // namespace
} // namespace tw

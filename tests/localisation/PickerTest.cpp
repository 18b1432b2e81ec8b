/*
 * Drives the language picker on a test stage through pointer moves, taps and frames, and reads the
 * outcome back from its clips. The fixture builds the device, the stage, the artwork and the
 * localisation, then puts the combo box on the stage. The tests cover where the rows lie, how the
 * pop-up opens and closes, what a choice changes, and what a picker put into a new holder still
 * reaches.
 */
#include "artwork/Artwork.h"
#include "localisation/McComboBox.h"
#include "localisation/SharedDictionaries.h"
#include "stage/TextField.h"
#include "support/DeviceWithTables.h"
#include "support/TestStage.h"

namespace tw {
namespace {

class Picker : public testing::Test {
protected:
    Picker() { picker.moveTo({100, 700}); }

    Clip& button(const std::string& iconLabel) { return popUp.clip(iconLabel); }
    Point middleOf(const std::string& iconLabel) { return button(iconLabel).child("msk").stageBounds().centre(); }

    // Stage coordinates: 50 to the right of the picker's origin, which the constructor sets at
    // {100, 700}, and 20 below it.
    const Point header{150, 720};
    const Point elsewhere{900, 100};
    DeviceWithTables device;
    TestStage stage;
    Artwork artwork{stage, bakedArtFolder()};
    LocalizationGAMETITLE loc{stage, artwork, device.platform};
    // Both references are bound while the members are built, so this line must stay below stage
    // and loc, and popUp below picker.
    Clip& picker = stage.top().addChild(loc.mcComboBox());
    Clip& popUp = picker.clip("selectPopUp");
};

TEST_F(Picker, RowsStackUpwardsInTwoColumns) {
    EXPECT_EQ(button("en_us").position(), (Point{0, -26}));
    EXPECT_EQ(button("fr").position(), (Point{button("fr").width(), -49}));
    // Rows lie 23 apart, counted upwards from -26: (325 - 26) / 23 puts "cs" 13 rows above
    // "en_us".
    EXPECT_EQ(button("cs").position(), (Point{0, -325}));
    EXPECT_EQ(PickerLayout{}.placeOf(5, 40), (Point{95, -49}));
}

TEST_F(Picker, FadesInUnderThePointerAndHidesOnTheThirdFrameAfterIt) {
    stage.pointerMove(header);
    stage.frames(1);
    // The fade takes two frames: half after this one, full after the loop's first.
    EXPECT_EQ(popUp.alpha, 0.5);

    // However slowly the pointer climbs to the top row, it finds no gap.
    for (Point at = header; at.y > middleOf("cs").y; at.y -= 1) {
        stage.pointerMove(at);
        stage.frames(1);
        ASSERT_EQ(popUp.alpha, 1) << at.y;
    }
    EXPECT_EQ(picker.currentFrame(), 2);
    EXPECT_EQ(button("cs").currentFrame(), 2);
    EXPECT_EQ(button("nb").currentFrame(), 1);

    stage.pointerMove(elsewhere);
    stage.frames(2);
    EXPECT_TRUE(popUp.visible);
    stage.frames(1);
    EXPECT_FALSE(popUp.visible);
    EXPECT_EQ(picker.currentFrame(), 1);
}

TEST_F(Picker, TwoTapsChooseAnyLanguageAndClose) {
    for (const LocLanguage& language : loc.languages()) {
        SCOPED_TRACE(language.iconLabel);
        stage.tap(header);
        stage.frames(2);
        stage.tap(middleOf(language.iconLabel));
        // The tap itself closes the pop-up, before any frame runs. The two frames after it check
        // that the pointer, still resting there, does not open it again.
        EXPECT_FALSE(popUp.visible);
        stage.frames(2);
        EXPECT_FALSE(popUp.visible);
        EXPECT_EQ(&loc.langNow(), &language);
        EXPECT_EQ(button(language.iconLabel).clip("flag").currentLabel(), language.iconLabel);
        EXPECT_EQ(picker.clip("flag").currentLabel(), language.iconLabel);
        EXPECT_EQ(picker.textField("txt").text, device.letterCase.upper(language.displayName));
    }
}

TEST_F(Picker, WorksOnInANewHolderAndLeavesTheSharedDictionaryAlone) {
    SharedDictionaries shared(stage, artwork, device.platform);
    EXPECT_EQ(shared.game().getTxt(IDS_TR_YES), "Yes");
    auto& label = stage.top().add<TextField>();
    // The label is localised once, in English; the choice below must rewrite it without another
    // call.
    loc.locText(label, IDS_TR_YES);

    picker.removeFromParent();
    stage.frames(1);
    stage.top().add<Clip>().addChild(loc.mcComboBox());
    // Nothing moves the picker again, so this tap counts on the place the constructor gave it.
    stage.tap(header);
    stage.frames(2);
    stage.tap(middleOf("de"));

    EXPECT_EQ(label.text, "Ja");
    EXPECT_EQ(shared.game().getTxt(IDS_TR_YES), "Yes");
    // The choice reaches the client dictionary, while the shared game dictionary stays English.
    EXPECT_EQ(shared.client().getTxt(IDS_TR_NEW), "Neu");
}

} // namespace
} // namespace tw

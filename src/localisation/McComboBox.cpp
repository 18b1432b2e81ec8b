/*
 * Builds a hidden pop-up with one button for each language, and a header that shows the current
 * one. Moving the pointer over or out only sets a flag; the frame handler turns it into fading and
 * visibility, and runs only while the picker is on stage. A click goes through the dictionary's
 * `changeLang`, which stores the language and redraws the fields.
 */
#include "localisation/McComboBox.h"

#include "artwork/Artwork.h"
#include "localisation/Localization.h"
#include "platform/Log.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <algorithm>

namespace tw {

namespace {

constexpr int restFrame = 1;
/// The picker's open frame, and a button's highlighted one.
constexpr int activeFrame = 2;
constexpr double fadeStep = 0.5;

constexpr double headerWidth = 150;
constexpr double firstRowY = -26;
constexpr double rowHeight = 23;
constexpr int headerTextSize = 20;
constexpr int buttonTextSize = 12;
constexpr std::string_view standInFlag = "gg";

/// Sends a flag clip to the label, if it has such a frame.
bool showFlag(Clip& flag, std::string_view label) {
    try {
        flag.gotoAndStop(label);
        return true;
    } catch (const MissingPart&) {
        return false;
    }
}

} // namespace

Point PickerLayout::placeOf(int index, int buttonWidth) const {
    // With 2 columns, left alignment and buttons 70 wide, index 3 falls in row 1, column 1, at x
    // 70 and y -49.
    const int row = index / flagColumnNum;
    const int column = index % flagColumnNum;
    const double left = alignment == menuAlignmentCenter ? (headerWidth - flagColumnNum * buttonWidth) / 2 : 0;
    return {left + column * buttonWidth, firstRowY - row * rowHeight};
}

McComboBox::McComboBox(Stage& stage, Artwork& artwork, Log& log, Localization& loc, PickerLayout layout)
    : Clip(stage), loc_(loc), layout_(layout), selectPopUp_(std::make_shared<Clip>(stage)) {
    artwork.fill(*this, "language/LocComboBoxMc");
    buttonMode = true;
    addChild(selectPopUp_);
    selectPopUp_->name = "selectPopUp";
    selectPopUp_->alpha = 0;
    // Closed from the start: no name has been laid out yet, so no font needs resting.
    selectPopUp_->visible = false;
    showPopUp(false);
    for (const LocLanguage& language : loc.languages())
        addLang(language, artwork, log);
    // Each name is in its own script, which no other text may need while the list is closed.
    stage.textMeasurer().restFonts();
    redrawChosenLang(loc.langNow());

    on(events::Over, this, "open", [this] { selectPopUpShow_ = true; });
    on(events::Out, this, "close", [this] { selectPopUpShow_ = false; });
    on(events::AddedToStage, this, "start", [this] {
        // Fitting reads each field's stage matrix, which joining the stage can change, so the
        // names are fitted anew.
        loc_.redrawAreas();
        on(events::EnterFrame, this, &McComboBox::fade);
    });
    on(events::RemovedFromStage, this, "rest", [this] { off(events::EnterFrame, this, &McComboBox::fade); });
}

void McComboBox::redrawChosenLang(const LocLanguage& language) {
    showFlag(clip("flag"), language.iconLabel);
    TextField& header = textField("txt");
    // The first call fixes the centre line, so it is measured with the header at 0; later calls
    // keep that line.
    header.y = 0;
    loc_.writeInArea(header, applyCase(language.displayName, CaseMode::caseUp, loc_.letterCase()),
                     {.size = headerTextSize});
}

void McComboBox::addLang(const LocLanguage& language, Artwork& artwork, Log& log) {
    // Counted before the button is added, so the first language gets place 0. Insertion at the
    // front changes the order of the children, not the places.
    const auto index = static_cast<int>(selectPopUp_->children().size());
    Clip& button = selectPopUp_->addChildAt(artwork.create("language/LocBtnMc"), 0);
    button.name = language.iconLabel;
    button.moveTo(layout_.placeOf(index, static_cast<int>(button.width())));
    loc_.writeInArea(button.textField("txt"), language.displayName, {.size = buttonTextSize});
    if (!showFlag(button.clip("flag"), language.iconLabel)) {
        showFlag(button.clip("flag"), standInFlag);
        log.debug("[McComboBox] missing flag picture: " + language.iconLabel);
    }

    Node& area = button.child("msk");
    // The handler keeps a reference to the language, which must stay where it is in the
    // dictionary's list for as long as the button can be clicked.
    area.on(events::Click, this, "choose", [this, &language] { choose(language); });
    area.on(events::Over, this, "highlight", [&button] { button.gotoAndStop(activeFrame); });
    area.on(events::Out, this, "unhighlight", [&button] { button.gotoAndStop(restFrame); });
}

void McComboBox::choose(const LocLanguage& language) {
    loc_.changeLang(language);
    selectPopUpShow_ = false;
    selectPopUp_->alpha = 0;
    // Closed from the start: no name has been laid out yet, so no font needs resting.
    selectPopUp_->visible = false;
    showPopUp(false);
}

void McComboBox::fade() {
    if (!visible)
        return;
    double& opacity = selectPopUp_->alpha;
    // Visibility follows the opacity from before this step. Closing from 1, two frames lower it to
    // 0.5 and 0 while the pop-up still shows, and the third hides it.
    showPopUp(selectPopUpShow_ || opacity > 0);
    opacity = std::clamp(opacity + (selectPopUpShow_ ? fadeStep : -fadeStep), 0.0, 1.0);
}

void McComboBox::showPopUp(bool show) {
    // Tested before `visible` is overwritten: while closed, `fade` calls this on each frame, and
    // only the change from shown to hidden rests the fonts.
    if (!show && selectPopUp_->visible)
        stage().textMeasurer().restFonts();
    selectPopUp_->visible = show;
    gotoAndStop(show ? activeFrame : restFrame);
}

} // namespace tw

#pragma once

#include "stage/Clip.h"

namespace tw {

class Artwork;
class Localization;
class Log;
struct LocLanguage;

/// How the picker's buttons stand above its header.
struct PickerLayout {
    enum Alignment { menuAlignmentLeft, menuAlignmentCenter };

    int flagColumnNum = 3;
    Alignment alignment = menuAlignmentCenter;

    /// The first button stands at the bottom left, and the rows stack upwards.
    Point placeOf(int index, int buttonWidth) const;
};

/// The language picker: the current language's flag and name and, while the pointer is over it, a button for each.
class McComboBox : public Clip {
public:
    McComboBox(Stage& stage, Artwork& artwork, Log& log, Localization& loc, PickerLayout layout);

    void redrawChosenLang(const LocLanguage& language);

private:
    void addLang(const LocLanguage& language, Artwork& artwork, Log& log);
    void choose(const LocLanguage& language);
    void fade();
    void showPopUp(bool show);

    Localization& loc_;
    PickerLayout layout_;
    /// Holds the buttons.
    std::shared_ptr<Clip> selectPopUp_;
    /// Whether the pop-up should be open.
    bool selectPopUpShow_ = false;
};

} // namespace tw

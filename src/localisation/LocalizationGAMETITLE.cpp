/*
 * Makes the language picker on first request and passes later language changes on to it.
 */
#include "localisation/LocalizationGAMETITLE.h"

#include "localisation/McComboBox.h"

namespace tw {

LocalizationGAMETITLE::LocalizationGAMETITLE(Stage& stage, Artwork& artwork, const Platform& platform)
    : Localization(platform, "assets/text/game/LocalizationGAMETITLE_"), stage_(stage), artwork_(artwork) {}

std::shared_ptr<Clip> LocalizationGAMETITLE::mcComboBox() {
    redrawTextFieldsText();
    if (!mcComboBox_) {
        const PickerLayout layout{.flagColumnNum = 2, .alignment = PickerLayout::menuAlignmentLeft};
        mcComboBox_ = std::make_shared<McComboBox>(stage_, artwork_, log(), *this, layout);
    }
    return mcComboBox_;
}

void LocalizationGAMETITLE::changeLang(const LocLanguage& language) {
    // The base goes first: the picker fits its header with the size correction of the language
    // that is current by then.
    Localization::changeLang(language);
    if (mcComboBox_)
        mcComboBox_->redrawChosenLang(language);
}

} // namespace tw

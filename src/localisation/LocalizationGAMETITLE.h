#pragma once

#include "localisation/Localization.h"

namespace tw {

class Artwork;
class Clip;
class McComboBox;

/// The game's dictionary, with the picker through which the player changes its language.
class LocalizationGAMETITLE : public Localization {
public:
    LocalizationGAMETITLE(Stage& stage, Artwork& artwork, const Platform& platform);

    /// Redraws every field and gives the picker, always the same one, for a holder to add as its child.
    std::shared_ptr<Clip> mcComboBox();
    void changeLang(const LocLanguage& language) override;

private:
    Stage& stage_;
    Artwork& artwork_;
    /// Made when first asked for: its labels load the fonts of every script, which start-up should not wait for.
    std::shared_ptr<McComboBox> mcComboBox_;
};

} // namespace tw

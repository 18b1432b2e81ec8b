#pragma once

#include "stage/Clip.h"

namespace tw {

class Artwork;

/// Where the gear button group goes, and how large it is.
struct BtnConfigSettings {
    /// Moves the group into the corner of its quarter of the stage.
    bool btnConfigMagnetCorner = false;
    double btnConfigSize = 1;
    /// The margin from the stage's edges, plus 10.
    double btnConfigBorder = 5;
};

/// The gear button group `BtnConfigMc` of the start page. It borrows the privacy and consent-settings buttons, and
/// takes itself away when its holder changes frame or leaves the stage.
class BtnConfigMc : public Clip {
public:
    BtnConfigMc(Stage& stage, Artwork& artwork, BtnConfigSettings settings, std::shared_ptr<Clip> btnMainPrivacy,
                std::shared_ptr<Clip> btnMainConsent);

private:
    void setUp();
    void align(int quadrant);
    void watchHolder();

    BtnConfigSettings settings_;
    std::shared_ptr<Clip> btnMainPrivacy_;
    std::shared_ptr<Clip> btnMainConsent_;
    /// `BtnConfig`: the menu, and the hidden gear whose size sets the distance from the edges.
    Clip& content_;
    int holderFrame_ = 0;
};

} // namespace tw

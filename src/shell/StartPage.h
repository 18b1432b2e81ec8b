#pragma once

#include "stage/Clip.h"

namespace tw {

class AdGate;
class LocalizationGAMETITLE;
class RateBoxExample;
class Services;
class SoundServices;

/// The page with the game's name: the play button, the rate prompt, the language picker and the consent settings.
class StartPage : public Actor {
public:
    /// `rateBox` is null where there are no ads.
    StartPage(Clip& root, Services& services, LocalizationGAMETITLE& dictionary, SoundServices& sound, AdGate& adGate,
              RateBoxExample* rateBox);

    /// The page's script: runs each time the root comes to it.
    void enter();

private:
    /// Its tap asks for the rate prompt, and it hides when there is nothing left to ask for.
    void makeRateUsBtn(Clip& button);
    void offerRating();
    /// The press of the play button, and what follows its interstitial.
    void playfun();
    void playHd();

    Clip& root_;
    Services& services_;
    LocalizationGAMETITLE& dictionary_;
    SoundServices& sound_;
    AdGate& adGate_;
    RateBoxExample* rateBox_;
    /// How often the page has been shown in this run.
    int countPlay_ = 0;
};

} // namespace tw

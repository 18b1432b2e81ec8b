#pragma once

#include "stage/Actor.h"
#include "stage/Event.h"

namespace tw {

class AdMobAsV3;
class SoundServices;
struct Interruptions;

/// Holds the game, silent, while an ad is asked for and shown, and lets it go on once however the request ends.
class AdGate : public Actor {
public:
    AdGate(Stage& stage, AdMobAsV3& adMob, SoundServices& sound, Interruptions& interruptions);

    bool adsSupported() const;
    bool isWaiting() const { return static_cast<bool>(onward_); }

    /// Without ad support, `onward` runs at once.
    void showInterstitial(Callback onward);
    /// The same between two steps, which also puts the ad banner away.
    void showInterstitialInRecipe(Callback onward);
    /// Runs `rewarded` only if the ad was watched to its reward. For use with ad support.
    void showRewarded(Callback rewarded);

private:
    void waitFor(EventType closed, Callback onward);
    void open();

    AdMobAsV3& adMob_;
    SoundServices& sound_;
    Interruptions& interruptions_;
    EventType closed_;
    Callback onward_;
};

} // namespace tw

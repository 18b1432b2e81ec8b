/*
 * Mutes the game and marks an expected interruption while an ad request is open, then undoes both
 * and runs the stored callback. Requests go through `waitFor`, which listens for the closing event
 * and for a failed load; either one leads to `open`. There is room for one request at a time,
 * since the event and callback are single fields.
 */
#include "shell/AdGate.h"

#include "ads/AdMobAsV3.h"
#include "shell/Interruptions.h"
#include "shell/SoundServices.h"

#include <utility>

namespace tw {

AdGate::AdGate(Stage& stage, AdMobAsV3& adMob, SoundServices& sound, Interruptions& interruptions)
    : Actor(stage), adMob_(adMob), sound_(sound), interruptions_(interruptions) {}

bool AdGate::adsSupported() const {
    return adMob_.isSupported();
}

void AdGate::showInterstitial(Callback onward) {
    if (!adsSupported()) {
        onward();
        return;
    }
    // Listening starts before the ad is requested, so an answer that comes at once is still heard.
    waitFor(AdMobAsV3::SCREEN_DISMISSED, std::move(onward));
    adMob_.showInterstitialAd(true);
}

void AdGate::showInterstitialInRecipe(Callback onward) {
    if (adsSupported())
        adMob_.setVisibility(false);
    showInterstitial(std::move(onward));
}

void AdGate::showRewarded(Callback rewarded) {
    // A failed load runs this same callback, so the reward is checked whichever way the request
    // ended.
    waitFor(AdMobAsV3::REWARDED_CLOSED, [this, rewarded = std::move(rewarded)] {
        if (adMob_.didReceiveReward())
            rewarded();
    });
    adMob_.showRewardAd();
}

void AdGate::waitFor(EventType closed, Callback onward) {
    sound_.activateSound(false);
    interruptions_.preloaderActive = true;
    closed_ = closed;
    onward_ = std::move(onward);
    adMob_.on(closed_, this, &AdGate::open);
    adMob_.on(AdMobAsV3::FAILED_LOAD, this, &AdGate::open);
}

void AdGate::open() {
    // A request can fail more than once; only the first answer may count.
    adMob_.off(closed_, this);
    adMob_.off(AdMobAsV3::FAILED_LOAD, this);
    interruptions_.preloaderActive = false;
    sound_.activateSound(true);
    // Emptying `onward_` before the call makes `isWaiting()` false and lets the callback ask for
    // another ad without losing the new one's callback.
    if (const Callback onward = std::exchange(onward_, {}))
        onward();
}

} // namespace tw

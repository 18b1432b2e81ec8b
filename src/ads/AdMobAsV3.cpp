/*
 * Starts the ad network after consent, loads the full-screen ads and turns the network's notices
 * into events for the game. A show must pass `mayShow`, which joins the state of the app, the
 * state of the ad and the time since the last activation. An interstitial may first wait behind
 * the curtain, which then follows the notices: black when the ad is shown, lifted when it is
 * dismissed. The rewarded ad is loaded again after it closes or fails to show. Both kinds share
 * `showAds_`, which leaving the app clears and coming back sets.
 */
#include "ads/AdMobAsV3.h"

#include "ads/AdCurtain.h"
#include "artwork/Artwork.h"
#include "localisation/SharedDictionaries.h"
#include "nnetwork/NNetwork.h"
#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "privacy/BootUp.h"
#include "root/ServiceRoot.h"
#include "stage/Stage.h"

namespace tw {
namespace {

/// No ad is shown this soon after the player has come back to the game.
constexpr double ACTIVATE_TIME_DELAY = 2000;

// Whatever does not name iOS as its manufacturer gets the Android units. The reference points into
// the context's settings, and the constructor copies the units from it.
const AdUnits& unitsFor(const ServiceContext& context, bool testEnabled) {
    const ServiceSettings& settings = context.settings;
    if (context.platform.device.manufacturer.find("iOS") != std::string::npos)
        return testEnabled ? settings.appleTestUnits : settings.appleUnits;
    return testEnabled ? settings.androidTestUnits : settings.androidUnits;
}

} // namespace

AdMobAsV3::AdMobAsV3(const ServiceContext& context, BootUp& bootUp, SharedDictionaries& dictionaries, Options options)
    : EventDispatcher(context.stage), context_(context), network_(context.device.ads), bootUp_(bootUp),
      dictionaries_(dictionaries), options_(options), units_(unitsFor(context, options.testEnabled)),
      requests_(network_, bootUp, context.settings.testDevices), curtain_(std::make_unique<AdCurtain>(context.stage)) {
    // Without support nothing is initialised: the ad pointers stay null, `mayShow` answers false,
    // and requests to show end in `FAILED_LOAD`. Otherwise the network starts now if the consent
    // is already settled, or on the event that settles it.
    if (!isSupported())
        context.platform.log.debug("[AdMob] AdMob is not supported on this platform.");
    else if (bootUp.isInit())
        initAdmob();
    else
        bootUp.on(BootUp::CONSENT_ACQUIRE, this, &AdMobAsV3::initAdmob);
}

AdMobAsV3::~AdMobAsV3() = default;

void AdMobAsV3::initAdmob() {
    // Taken off first, so that a second consent event cannot initialise the network again and
    // register the app listeners twice. When the constructor calls this directly there is no such
    // listener yet.
    bootUp_.off(BootUp::CONSENT_ACQUIRE, this);
    network_.initialise([this] { initialisedHandler(); });
    EventDispatcher& app = stage().app();
    app.on(events::Activate, this, &AdMobAsV3::onActivate);
    app.on(events::Exiting, this, "hold", [this] { showAds_ = false; });
    app.on(events::Deactivate, this, "hold", [this] {
        showAds_ = false;
        // Stops the overlay's bar while the game is away, and makes `NetworkInfoState` put its
        // reload off until `ACTIVATE_ON`.
        deactivateMode_ = true;
    });
}

void AdMobAsV3::initialisedHandler() {
    if (network_.supports(AdKind::Interstitial)) {
        interstitial_ = network_.createAd(AdKind::Interstitial, units_.interstitial,
                                          [this](AdNotice notice) { onInterstitialNotice(notice); });
        if (options_.preloadInterstital)
            loadInterstitialAd();
    }
    const AdKind kind = options_.rewardOverwriteByInterstitial ? AdKind::RewardedInterstitial : AdKind::RewardedVideo;
    // An empty unit or an unsupported kind leaves `rewarded_` null. `showRewardAd` then sends
    // `FAILED_LOAD` without the network dialog, since a connection would not help.
    if (!units_.rewarded.empty() && network_.supports(kind)) {
        rewarded_ = network_.createAd(kind, units_.rewarded, [this](AdNotice notice) { onRewardedNotice(notice); });
        rewardVideoLoadNewOne();
    }
    if (!units_.rewardedInterstitial.empty() && network_.supports(AdKind::RewardedInterstitial)) {
        separateRewardedInterstitial_ =
            network_.createAd(AdKind::RewardedInterstitial, units_.rewardedInterstitial, [this](AdNotice notice) {
                dispatch(notice == AdNotice::Loaded ? REWARDED_INT_RECEIVED : REWARDED_INT_FAILED_LOAD);
            });
        separateRewardedInterstitial_->load(requests_.buildAdRequest());
    }
}

void AdMobAsV3::onActivate() {
    // The state is complete before the event goes out, because listeners act on it at once: a
    // postponed reload reads `showAds_` through `isInterstitialReady`.
    timerLastActivate_ = stage().now();
    showAds_ = true;
    deactivateMode_ = false;
    dispatch(ACTIVATE_ON);
}

// Takes null for an ad that was never created. The delay is strict: after an activation at 5000
// ms, a show at 7000 is refused and one at 7001 may pass. The time starts at 0, so stage times up
// to 2000 are refused even before any activation.
bool AdMobAsV3::mayShow(const FullScreenAd* ad) const {
    return showAds_ && ad && ad->isLoaded() && stage().now() - timerLastActivate_ > ACTIVATE_TIME_DELAY;
}

// ---- Interstitials

bool AdMobAsV3::isInterstitialReady() const {
    return showAds_ && interstitial_ && interstitial_->isLoaded();
}

void AdMobAsV3::loadInterstitialAd() {
    // The limit works on loading: after the eighth show the test is 8 < 8, and no further ad is
    // fetched. An ad that is ready already is kept, with neither a load nor an event.
    const bool allowed = interstitial_ && interstialShowedUp_ < interstialShowedUpMax;
    if (!allowed || !(isInterstitialReady() || interstitial_->load(requests_.buildAdRequest())))
        dispatch(FAILED_LOAD);
}

void AdMobAsV3::showInterstitialAd(bool displayLoadMc) {
    if (!showAds_ || !network_.supports(AdKind::Interstitial)) {
        dispatch(FAILED_LOAD);
        return;
    }
    destroyAd();
    curtain_ = std::make_unique<AdCurtain>(stage()); // so that no delay of the last request closes this one's overlay
    // With the overlay, the ad is not tested now but when the bar is full, which gives it those
    // seconds to finish loading.
    if (displayLoadMc)
        curtain_->showLoading(
            makeLoading(), [this] { return !deactivateMode_; }, [this] { onWaitEnded(); });
    else if (mayShow(interstitial_.get()))
        showInterstitial();
    else
        dispatch(FAILED_LOAD);
}

std::shared_ptr<Clip> AdMobAsV3::makeLoading() const {
    std::shared_ptr<Clip> loading = context_.artwork.create("ads/Loading");
    Localization& dictionary = dictionaries_.game();
    dictionary.locText(loading->textField("loading"), IDS_TR_LOADING, {.maxLine = 1, .toCase = CaseMode::caseUp});
    dictionary.locText(loading->textField("wait"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
    return loading;
}

void AdMobAsV3::onWaitEnded() {
    // Tested only here, since the ad may have loaded, or the app may have come back, during the
    // wait. `TIMER_ENDED` is sent only when the wait ends without an ad, and follows
    // `FAILED_LOAD`.
    if (mayShow(interstitial_.get())) {
        context_.root.setPreloaderActive(true);
        showInterstitial();
        return;
    }
    curtain_->giveUp();
    dispatch(FAILED_LOAD);
    dispatch(TIMER_ENDED);
}

void AdMobAsV3::showInterstitial() {
    interstitial_->show();
    // Counts requests to show rather than `Shown` notices, so a show that fails afterwards uses up
    // one of the eight as well.
    ++interstialShowedUp_;
}

void AdMobAsV3::onInterstitialNotice(AdNotice notice) {
    if (notice == AdNotice::Shown) {
        dispatch(SCREEN_PRESENTED);
        curtain_->blackOut();
    } else if (notice == AdNotice::Dismissed) {
        // The curtain is lifted before the event, because a listener that asks for the next ad
        // replaces `curtain_`, and the lift belongs to the old one.
        curtain_->lift();
        dispatch(SCREEN_DISMISSED);
        if (options_.preloadInterstital) {
            // Deactivation may have cleared this while the ad was up; the reload below reads it.
            showAds_ = true;
            loadInterstitialAd();
        }
    } else if (notice == AdNotice::FailedToShow) {
        // The overlay is still standing from the wait. Replacing the curtain takes it off at once,
        // without a fade.
        curtain_ = std::make_unique<AdCurtain>(stage());
        dispatch(FAILED_LOAD);
    }
}

// ---- Rewarded ads

void AdMobAsV3::showRewardAd() {
    // Cleared before anything else, so that `didReceiveReward` does not report the previous ad's
    // reward when this request fails.
    rewardReceived_ = false;
    if (mayShow(rewarded_.get())) {
        rewarded_->show();
        return;
    }
    // Read before the event, whose listeners may change the state. The dialog is for a device
    // known to be offline: a refusal within two seconds of an activation, with a working network,
    // sends only `FAILED_LOAD`.
    const bool justNotReady = showAds_ && rewarded_;
    dispatch(FAILED_LOAD);
    const Reachability& reachability = context_.platform.reachability;
    if (justNotReady && reachability.isSupported() && !reachability.isReachable())
        NNetwork(stage().top(), context_.artwork, dictionaries_.game()).showDialog();
}

void AdMobAsV3::rewardVideoLoadNewOne() {
    // The tests run from left to right, so `load` is called only for an ad that exists and is not
    // marked as loaded. A refusal is logged and sends no event.
    if (rewarded_ && !rewardAdLoaded_ && !rewarded_->load(requests_.buildAdRequest()))
        context_.platform.log.debug("[AdMob] the rewarded ad could not be loaded");
}

void AdMobAsV3::onRewardedNotice(AdNotice notice) {
    switch (notice) {
    case AdNotice::Loaded:
        rewardAdLoaded_ = true;
        dispatch(REWARDED_RECEIVED);
        break;
    case AdNotice::Shown:
        dispatch(REWARDED_OPENED);
        rewardReceived_ = rewardAdLoaded_ = false;
        break;
    case AdNotice::RewardGranted:
        // Set before the event so that its listeners already see the reward. `Dismissed` leaves it
        // alone, and listeners of `REWARDED_CLOSED` can still read it.
        rewardReceived_ = true;
        dispatch(REWARDED_REWARDED);
        break;
    case AdNotice::Dismissed:
        dispatch(REWARDED_CLOSED);
        // Must be false before the reload, which does nothing while an ad is marked as loaded. The
        // same holds for `FailedToShow`.
        rewardAdLoaded_ = false;
        showAds_ = true;
        rewardVideoLoadNewOne();
        break;
    case AdNotice::FailedToShow:
        rewardReceived_ = rewardAdLoaded_ = false;
        dispatch(FAILED_LOAD);
        rewardVideoLoadNewOne();
        break;
    // Starts no new load, so a lasting error does not loop; the next attempt comes with a later
    // call, for instance when the network returns.
    case AdNotice::Error:
        if (options_.rewardOverwriteByInterstitial)
            dispatch(REWARDED_INT_FAILED_LOAD);
        break;
    }
}

} // namespace tw

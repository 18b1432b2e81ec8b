#pragma once

#include "ads/AdRequests.h"
#include "platform/services/ServiceSettings.h"
#include "root/ServiceContext.h"
#include "stage/EventDispatcher.h"

namespace tw {

class AdCurtain;
class BootUp;
class Clip;
class SharedDictionaries;

/// The game's one wrapper around the ad network. It starts the network once consent is settled, keeps an
/// interstitial and a rewarded ad loaded, and ends every request to show one with an event.
class AdMobAsV3 : public EventDispatcher {
public:
    static constexpr EventType SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr EventType SCREEN_DISMISSED = "SCREEN_DISMISSED";
    /// For both kinds of ad, and sometimes twice for one request: a listener removes itself on the first.
    static constexpr EventType FAILED_LOAD = "FAILED_LOAD";
    static constexpr EventType TIMER_ENDED = "TIMER_ENDED";
    static constexpr EventType DESTROY_BANNER = "DESTROY_BANNER";
    static constexpr EventType ACTIVATE_ON = "ACTIVATE_ON";
    static constexpr EventType REWARDED_RECEIVED = "REWARDED_RECEIVED";
    static constexpr EventType REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr EventType REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr EventType REWARDED_CLOSED = "REWARDED_CLOSED";
    static constexpr EventType REWARDED_INT_FAILED_LOAD = "REWARDED_INT_FAILED_LOAD";
    /// A separate rewarded-interstitial unit has loaded; nothing shows such an ad.
    static constexpr EventType REWARDED_INT_RECEIVED = "REWARDED_INT_RECEIVED";

    /// The most interstitials of one run.
    static constexpr int interstialShowedUpMax = 8;

    struct Options {
        /// Uses the ad network's public test units.
        bool testEnabled = false;
        bool preloadInterstital = true;
        /// Serves the rewarded unit as a rewarded interstitial instead of a rewarded video.
        bool rewardOverwriteByInterstitial = false;
    };

    AdMobAsV3(const ServiceContext& context, BootUp& bootUp, SharedDictionaries& dictionaries, Options options);
    ~AdMobAsV3() override;

    bool isSupported() const { return network_.isSupported(); }
    /// The game is in the background.
    bool deactivateMode() const { return deactivateMode_; }

    /// The game has no banner unit, so these two change nothing on screen.
    void setVisibility(bool visible) { adIsVisible_ = visible; }
    void destroyAd() { dispatch(DESTROY_BANNER); }
    bool adIsVisible() const { return adIsVisible_; }

    /// Ends with `SCREEN_DISMISSED` or `FAILED_LOAD`. With `displayLoadMc` the ad-wait overlay comes first.
    void showInterstitialAd(bool displayLoadMc = false);
    /// Loads an interstitial in advance; a refusal sends `FAILED_LOAD`.
    void loadInterstitialAd();
    bool isInterstitialReady() const;

    /// Ends with `REWARDED_CLOSED` or `FAILED_LOAD`.
    void showRewardAd();
    /// Whether the ad of the latest request was watched to its reward.
    bool didReceiveReward() const { return rewardReceived_; }
    void rewardVideoLoadNewOne();

private:
    void initAdmob();
    void initialisedHandler();
    void onActivate();
    bool mayShow(const FullScreenAd* ad) const;

    std::shared_ptr<Clip> makeLoading() const;
    void onWaitEnded();
    void showInterstitial();
    void onInterstitialNotice(AdNotice notice);
    void onRewardedNotice(AdNotice notice);

    ServiceContext context_;
    AdNetwork& network_;
    BootUp& bootUp_;
    SharedDictionaries& dictionaries_;
    Options options_;
    AdUnits units_;
    AdRequests requests_;

    bool showAds_ = true;
    bool deactivateMode_ = false;
    bool adIsVisible_ = true;
    double timerLastActivate_ = 0;

    std::unique_ptr<FullScreenAd> interstitial_;
    std::unique_ptr<AdCurtain> curtain_;
    int interstialShowedUp_ = 0;

    std::unique_ptr<FullScreenAd> rewarded_;
    std::unique_ptr<FullScreenAd> separateRewardedInterstitial_;
    bool rewardAdLoaded_ = false;
    bool rewardReceived_ = false;
};

} // namespace tw

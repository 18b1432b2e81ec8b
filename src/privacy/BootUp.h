#pragma once

#include "privacy/AdId.h"
#include "privacy/AdvertConsent.h"
#include "stage/Clip.h"

namespace tw {

class PrivacyPolicy;
class ScriptValue;

/// The gate between the launch and all that depends on consent. From its first frame on it runs the popups, the ad
/// network's form and the advertising identifier; afterwards it is the read-only view of what was decided.
class BootUp : public Clip {
public:
    /// Sent once, just before `isInit` turns true.
    static constexpr EventType CONSENT_ACQUIRE = "CONSENT_ACQUIRE";
    static constexpr int STAGE_WIDTH = stageWidth;
    static constexpr int STAGE_HEIGHT = stageHeight;

    /// What start-up sets off in the services that are built on this one.
    struct Hooks {
        Callback startAppGroup = [] {};
        std::function<void(const std::string& appIds, const std::string& appKeys)> scanInstalledGames =
            [](const std::string&, const std::string&) {};
        Callback startNetworkWatcher = [] {};
        /// The ad network's form has been through a run from the settings.
        Callback reloadRights = [] {};
    };

    BootUp(const ServiceContext& context, Hooks hooks);
    ~BootUp() override;

    bool isInit() const { return isInit_; }
    /// Interest-based ads are allowed. Fixed for the launch, at the end of start-up.
    bool isIBA() const { return isIBA_; }

    /// Whether a global consent value is set and not 0, at this moment.
    bool flag(std::string_view valueName) const;
    /// A child by the rules of the US, of the EU, and of the rest of the world. A flag that the script has not set
    /// counts as set, so that a script that fails to ask grants nothing.
    bool isCoppa() const { return childFlag("int_coppa"); }
    bool isCoppaEU() const { return childFlag("int_coppa_eu"); }
    bool isCoppaWR() const { return childFlag("int_coppa_wr"); }
    bool isChild() const { return isCoppa() || isCoppaEU() || isCoppaWR(); }
    /// Consent is gathered with the ad network's form; that form is skipped at start-up.
    bool isFundingChoice() const { return flag("int_fundingchoice"); }
    bool isSkipFundingChoice() const { return flag("int_skip_fundingchoice"); }
    bool isUniqueIdAnalyticsAllowed() const { return flag("int_unique_id_analytics_allowed"); }

    /// The most mature ad content rating, "G", "PG", "T" or "MA"; empty when unset, and "G" when it is none of these.
    std::string getContentRating() const;
    std::optional<std::string> approximativeRegion() const { return text("str_country"); }
    std::optional<std::string> os() const { return text("str_os"); }
    int agree() const;
    const std::optional<std::string>& advertiserId() const { return advertiserId_; }
    /// The device's unique id: empty during start-up, none where the device has none. Read it only with a right.
    std::optional<std::string> trackingId() const { return isInit_ ? advertConsent_.getTrackingId() : ""; }

    AdvertConsent& advertConsent() { return advertConsent_; }
    const AdvertConsent& advertConsent() const { return advertConsent_; }
    /// Throws before the first frame.
    PrivacyPolicy& privacyPolicy() const;

    /// Builds a new gear button group inside the holder.
    void addConfigBtn(Clip& holder);
    void log_trace(const std::string& message) const;

private:
    ScriptValue value(std::string_view valueName) const;
    bool childFlag(std::string_view valueName) const;
    std::optional<std::string> text(std::string_view valueName) const;

    void initRoot();
    void hndSeverStringLoaded();
    void hndFormsClosed();
    void requestIDFA();
    void startApp();
    void fixAdConsent();
    void showConsentForm();

    ServiceContext context_;
    Hooks hooks_;
    std::unique_ptr<PrivacyPolicy> privacyPolicy_;
    AdvertConsent advertConsent_;
    AdId adId_;
    std::optional<std::string> advertiserId_;
    bool isInit_ = false;
    bool isIBA_ = true;
    bool requestedIDFA_ = false;
};

} // namespace tw

#pragma once

#include "platform/services/ConsentForm.h"
#include "root/ServiceContext.h"
#include "stage/EventDispatcher.h"

#include <optional>

namespace tw {

class BootUp;

/// The consent rights, which the game asks before it keeps or sends anything about the player, and the runs of the
/// ad network's consent form.
class AdvertConsent : public EventDispatcher {
public:
    /// Ends every run of the form.
    static constexpr EventType COMPLETED = "COMPLETED";

    AdvertConsent(const ServiceContext& context, BootUp& bootUp);

    /// Fixes the region and the child status for this launch; later calls do nothing. Asking for a right before it
    /// throws.
    void init();

    /// One run of the form, which shows only if the service's consent status is the one given.
    void loadConsent(int showContentStatus = ConsentForm::statusRequired);
    /// Reads the publisher values of the IAB's framework (TCF) from the shared user defaults.
    void loadTFCSettings();
    /// One character per purpose, "1" granting it.
    void setPublisherConsent(std::string purposes) { publisherConsent_ = std::move(purposes); }
    void setPublisherLegitimateInterest(std::string purposes) { legitimateInterest_ = std::move(purposes); }

    bool gdprSupported() const { return player().inEU; }
    bool ageToConsent() const { return player().ofAge; }
    bool allEnabled() const { return !gdprSupported() && ageToConsent(); }

    /// The cross-promotion client may keep its device id and caches.
    bool storageSupported() const;
    /// The list of installed games may be written.
    bool createPersonalisedAdsSupported() const;
    /// That list may be read and sent, and push notifications registered.
    bool selectPersonalisedAdsSupported() const;
    /// The device id may be sent.
    bool measureAdPerformanceSupported() const;

    /// The device id is fetched only when it is read, which takes a right: asking a device for one may create it.
    using IdSource = std::function<std::optional<std::string>()>;
    void setTrackingId(IdSource source) { trackingId_ = std::move(source); }
    std::optional<std::string> getTrackingId() const { return trackingId_ ? trackingId_() : std::nullopt; }

private:
    struct Player {
        bool inEU = false;
        bool ofAge = false;
    };

    const Player& player() const;
    bool grantedInEU(std::size_t purpose) const;
    void onUpdated(const ConsentForm::Outcome& outcome);
    void onFormLoaded(const ConsentForm::Outcome& outcome);
    void onDismissed();
    void completeWithValues();
    void complete();

    ServiceContext context_;
    BootUp& bootUp_;
    std::optional<Player> player_;
    std::string publisherConsent_;
    std::string legitimateInterest_;
    IdSource trackingId_;
    int showStatus_ = ConsentForm::statusRequired;
    bool fromSettings_ = false;
    bool formShowing_ = false;
    TimerId timerPreventDeactivate_ = TimerId::None;
};

} // namespace tw

#pragma once

#include "platform/services/PushService.h"
#include "root/ServiceContext.h"

namespace tw {

class AdvertConsent;
class NetworkInfoState;

/// Registers for push notifications where the consent rights allow it, and opens the store link that one carries.
class NPushNotification {
public:
    explicit NPushNotification(const ServiceContext& context);
    NPushNotification(const NPushNotification&) = delete;
    NPushNotification& operator=(const NPushNotification&) = delete;

    /// Without the network or the right it gives up for this run.
    void askAuthorisation(const NetworkInfoState& networkState, const AdvertConsent& rights);

private:
    void authorisationChangedHandler();
    void startRegistration();
    void openLinkOf(const std::string& payload) const;

    ServiceContext context_;
    PushService& push_;
};

} // namespace tw

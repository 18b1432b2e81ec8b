#pragma once

#include "platform/services/AdvertisingId.h"
#include "stage/EventDispatcher.h"

namespace tw {

class BootUp;

/// Obtains the advertising identifier, asking for the system's permission only where the consent values allow that.
class AdId : public EventDispatcher {
public:
    /// Ends the step, with or without an identifier; it may come before `loadIDFA` returns.
    static constexpr EventType IDFA_RECEIVED = "IDFA_RECEIVED";

    AdId(Stage& stage, AdvertisingId& service, const BootUp& bootUp);

    void loadIDFA();

    const std::optional<std::string>& id() const { return result_.id; }
    /// Despite its name: true when tracking is limited, or no identifier was obtained.
    bool trackingEnabled() const { return result_.limitAdTracking; }

private:
    bool mayPrompt() const;
    void follow(TrackingStatus status);
    void finish(const AdvertisingId::Identifier& result);

    AdvertisingId& service_;
    const BootUp& bootUp_;
    AdvertisingId::Identifier result_{.limitAdTracking = false};
};

} // namespace tw

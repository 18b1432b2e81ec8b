#pragma once

#include "ads/AdMobAsV3.h"
#include "crosspromo/VanTrel.h"
#include "privacy/BootUp.h"

namespace tw {

class NetworkInfoState;
class NPushNotification;

/// Owns the consent, ad, push and cross-promotion services for one launch, and ties them to one another.
class Services {
public:
    /// Adds the consent coordinator to the root, which starts it on the next frame, and readies the other services.
    Services(const ServiceContext& context, SharedDictionaries& dictionaries);
    ~Services();

    BootUp& bootUp() { return *bootUp_; }
    AdMobAsV3& adMob() { return adMob_; }
    VanTrel& vanTrel() { return vanTrel_; }

    /// Creates the push client and has it ask for authorisation; for a listener of `BootUp::CONSENT_ACQUIRE`.
    void startPush();

private:
    BootUp::Hooks startUpHooks();

    ServiceContext context_;
    std::shared_ptr<BootUp> bootUp_;
    AdMobAsV3 adMob_;
    VanTrel vanTrel_;
    std::unique_ptr<NetworkInfoState> networkState_;
    std::unique_ptr<NPushNotification> push_;
};

} // namespace tw

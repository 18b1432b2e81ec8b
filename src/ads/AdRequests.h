#pragma once

#include "platform/services/AdNetwork.h"

namespace tw {

class BootUp;

/// Turns the consent values into what the ad network is told with every load.
class AdRequests {
public:
    AdRequests(AdNetwork& network, const BootUp& bootUp, std::vector<std::string> testDevices)
        : network_(network), bootUp_(bootUp), testDevices_(std::move(testDevices)) {}

    /// Sets the rating and the child tags on the network's configuration, and answers the request to load with.
    /// A tag is never taken back.
    AdRequest buildAdRequest();

private:
    AdNetwork& network_;
    const BootUp& bootUp_;
    std::vector<std::string> testDevices_;
    /// Stays while the consent values name no rating.
    AdContentRating contentRating_ = AdContentRating::T;
};

} // namespace tw

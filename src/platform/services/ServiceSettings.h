#pragma once

#include <string>
#include <vector>

namespace tw {

/// One platform's ad units. An empty unit never yields an ad.
struct AdUnits {
    std::string banner{};
    std::string interstitial{};
    std::string rewarded{};
    std::string rewardedInterstitial{};
};

/// The addresses, keys and units that a publisher ships with the game.
struct ServiceSettings {
    /// Base addresses, ending in "/". Without one, a request fails at once and nothing leaves the machine.
    std::string consentServer{};
    std::string promoServer{};
    /// Names this game to the cross-promotion server: 32 lower-case hexadecimal digits.
    std::string gameKey{};
    std::string appGroupCode{};

    AdUnits androidUnits{};
    AdUnits appleUnits{};
    /// The ad network's public test units, and the devices that only ever get test ads.
    AdUnits androidTestUnits{};
    AdUnits appleTestUnits{};
    std::vector<std::string> testDevices{};

    /// Switches the stand-ins on, with their sample ads and prompts.
    bool sampleServices = false;

    bool hasServer() const { return !consentServer.empty() || !promoServer.empty(); }

    /// What the build was given; see ServiceSettings.cpp.
    static ServiceSettings shipped();
};

} // namespace tw

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

enum class AdKind { Interstitial, RewardedVideo, RewardedInterstitial };

/// The most mature content that an ad may show.
enum class AdContentRating { Unspecified, G, PG, T, MA };

/// The settings that the ad network applies to every request.
struct AdConfiguration {
    AdContentRating maxContentRating = AdContentRating::Unspecified;
    bool underAgeOfConsent = false;
    bool childDirected = false;
    std::vector<std::string> testDevices{};
};

/// What one load asks for.
struct AdRequest {
    bool nonPersonalised = false;
};

enum class AdNotice { Loaded, Shown, RewardGranted, Dismissed, FailedToShow, Error };

/// One full-screen ad unit: it is loaded, shown once, and loaded again.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// Starts a load; false when it fails at once.
    virtual bool load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// Uses up the loaded ad. Every show ends with Dismissed or FailedToShow.
    virtual void show() = 0;
};

/// The ad network's client. Notices arrive between frames, never inside the call that caused them.
class AdNetwork {
public:
    using Listener = std::function<void(AdNotice)>;

    virtual ~AdNetwork() = default;

    virtual bool isSupported() const = 0;
    virtual bool supports(AdKind kind) const = 0;
    virtual void initialise(std::function<void()> onReady) = 0;

    virtual AdConfiguration configuration() const = 0;
    virtual void setConfiguration(const AdConfiguration& configuration) = 0;

    virtual std::unique_ptr<FullScreenAd> createAd(AdKind kind, const std::string& unit, Listener listener) = 0;
};

} // namespace tw

#pragma once

#include "shell/ShellFixture.h"

namespace tw {

/// An ad network whose ads are always ready, and end when the test says so.
class ScriptedAds : public AdNetwork {
public:
    int shows = 0;
    /// Tells the game of something that happened to the ad shown last.
    Listener notify;

    bool isSupported() const override { return true; }
    bool supports(AdKind) const override { return true; }
    void initialise(std::function<void()> onReady) override { onReady(); }
    AdConfiguration configuration() const override { return {}; }
    void setConfiguration(const AdConfiguration&) override {}
    std::unique_ptr<FullScreenAd> createAd(AdKind, const std::string&, Listener listener) override {
        return std::make_unique<Ad>(*this, std::move(listener));
    }

private:
    struct Ad : FullScreenAd {
        Ad(ScriptedAds& owner, Listener given) : network(owner), listener(std::move(given)) {}

        bool load(const AdRequest&) override { return true; }
        bool isLoaded() const override { return true; }
        void show() override {
            ++network.shows;
            network.notify = listener;
        }

        ScriptedAds& network;
        Listener listener;
    };
};

/// A rater that counts what it is asked for.
class CountingRater : public Rater {
public:
    bool supported = true;
    bool reviewSupported = true;
    bool due = false;
    InstallerStore store = InstallerStore::GooglePlay;
    RaterSettings settings;
    std::function<void(RaterNotice)> notify;
    int launches = 0;
    int dialogs = 0;
    int reviews = 0;

    bool isSupported() const override { return supported; }
    InstallerStore installerStore() const override { return store; }
    void setApplicationId(const std::optional<std::string>&, RaterImplementation) override {}
    void retrieveApplicationId() override {}
    void setAutoPrompt(bool) override {}
    void configure(const RaterSettings& given) override { settings = given; }
    void onNotice(std::function<void(RaterNotice)> listener) override { notify = std::move(listener); }
    void countLaunch() override { ++launches; }
    void countSignificantEvent() override {}
    bool conditionsMet() const override { return due; }
    void reset() override {}
    void showRateDialog() override { ++dialogs; }
    void openStorePage() override {}
    bool isReviewSupported() const override { return reviewSupported; }
    void requestReview() override { ++reviews; }
};

/// The shell on a device that has ads and a rater.
class PhoneFixture : public ShellFixture {
protected:
    PhoneFixture() {
        options.deviceServices = [this](const DeviceServices& other) {
            return DeviceServices{ads,   other.consentForm, other.advertisingId, other.push,
                                  rater, other.appGroup,    other.application};
        };
    }
    ~PhoneFixture() override { app.reset(); }

    ScriptedAds ads;
    CountingRater rater;
};

} // namespace tw

/*
 * Puts scripted ads and a counting rater into the shell's device services, so that tests can set
 * what the device offers and read what the shell asked for. The shell gets both through a hook in
 * the launch options, and the other services pass through unchanged.
 */
#pragma once

#include "shell/ShellFixture.h"
#include "support/ScriptedAds.h"

namespace tw {

/// A rater that counts what it is asked for.
class CountingRater : public Rater {
public:
    bool supported = true;
    bool reviewSupported = true;
    // The answer given to conditionsMet(), so a test decides when a prompt is due.
    bool due = false;
    InstallerStore store = InstallerStore::GooglePlay;
    RaterSettings settings;
    // Empty until the shell registers its listener. Calling it before that throws
    // std::bad_function_call.
    std::function<void(RaterNotice)> notify;
    // The three counters run on across launches until the rater is assigned anew.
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
        // The hook captures this and hands out the fixture's own members, so the app must not
        // outlive them.
        options.deviceServices = [this](const DeviceServices& other) {
            return DeviceServices{ads,   other.consentForm, other.advertisingId, other.push,
                                  rater, other.appGroup,    other.application};
        };
    }
    // Members of this class are destroyed before those of the base, so the app has to go first,
    // while the ads and the rater it was given still exist.
    ~PhoneFixture() override { app.reset(); }

    ScriptedAds ads;
    CountingRater rater;
};

} // namespace tw

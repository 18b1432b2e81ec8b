#pragma once

#include "platform/services/AdvertisingId.h"
#include "platform/services/AppGroupDefaults.h"
#include "platform/services/ApplicationService.h"
#include "platform/standin/StandIn.h"

namespace tw {

/// Stands in for the advertising identifier, with one that is the same on every machine.
class SampleAdvertisingId : public AdvertisingId, private StandIn {
public:
    explicit SampleAdvertisingId(const StandInContext& given) : StandIn(given) {}

    bool isSupported() const override { return context.switchedOn; }
    TrackingStatus trackingStatus() const override;
    void requestAuthorisation(std::function<void(TrackingStatus)> answer) override;
    void requestIdentifier(std::function<void(const Identifier&)> answer) override;
};

/// Stands in for the app group, which here has this one member.
class SampleAppGroup : public AppGroupDefaults, private StandIn {
public:
    explicit SampleAppGroup(const StandInContext& given) : StandIn(given) {}

    void setUp(const Setup& setup, std::function<void()> onInitialised) override;
    std::optional<std::string> value(const std::string& key) const override;
    bool setValue(const std::string& key, const std::string& value) override;

private:
    std::string group_;
};

/// The application service of a desktop, which is always on. The device id is drawn at random for each data folder,
/// so it tells nothing about the machine; without the right to keep it, it lasts for the launch only. No other app's
/// folder is in sight.
class DesktopApplication : public ApplicationService, private StandIn {
public:
    explicit DesktopApplication(const StandInContext& given) : StandIn(given) {}

    bool isSupported() const override { return true; }
    void useSharedDefaults() override {}
    std::string userDefault(const std::string& key) const override { return memory().text(key).value_or(""); }
    std::string uniqueDeviceId(bool mayKeep) const override;
    std::string externalFilesFolder() const override { return ""; }
    bool pathExists(const std::string& /*path*/) const override { return false; }

private:
    /// The id of this launch, while none is kept.
    mutable std::string unkept_;
};

} // namespace tw

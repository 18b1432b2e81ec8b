#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/standin/StandIn.h"

namespace tw {

/// Stands in for the ad network, with plainly marked sample ads that can be closed early or watched to the end.
class SampleAds : public AdNetwork, private StandIn {
public:
    /// How long a sample ad runs.
    static constexpr double adSeconds = 5;

    explicit SampleAds(const StandInContext& given) : StandIn(given) {}

    bool isSupported() const override { return context.switchedOn; }
    bool supports(AdKind /*kind*/) const override { return context.switchedOn; }
    void initialise(std::function<void()> onReady) override { soon(std::move(onReady)); }

    AdConfiguration configuration() const override { return configuration_; }
    void setConfiguration(const AdConfiguration& configuration) override { configuration_ = configuration; }

    std::unique_ptr<FullScreenAd> createAd(AdKind kind, const std::string& unit, Listener listener) override;

private:
    AdConfiguration configuration_;
};

} // namespace tw

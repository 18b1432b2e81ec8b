#pragma once

#include "platform/services/Rater.h"
#include "platform/standin/StandIn.h"

namespace tw {

/// Stands in for the store's rater. It counts launches and events but no days, and "later" lasts for the run.
class SampleRater : public Rater, private StandIn {
public:
    explicit SampleRater(const StandInContext& given) : StandIn(given) {}

    bool isSupported() const override { return context.switchedOn; }
    InstallerStore installerStore() const override { return InstallerStore::Unknown; }

    void setApplicationId(const std::optional<std::string>& /*id*/, RaterImplementation /*implementation*/) override {}
    void retrieveApplicationId() override {}
    void setAutoPrompt(bool /*on*/) override {}
    void configure(const RaterSettings& settings) override { settings_ = settings; }
    void onNotice(std::function<void(RaterNotice)> listener) override { notify_ = std::move(listener); }

    void countLaunch() override;
    void countSignificantEvent() override;
    bool conditionsMet() const override;
    void reset() override;

    void showRateDialog() override;
    /// There is no store, and so neither a page nor an in-app review.
    void openStorePage() override { context.platform.log.debug("[SampleRater] the store page would open now"); }
    bool isReviewSupported() const override { return false; }
    void requestReview() override;

private:
    RaterSettings settings_;
    std::function<void(RaterNotice)> notify_ = [](RaterNotice) {};
    bool postponed_ = false;
};

} // namespace tw

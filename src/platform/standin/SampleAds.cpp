/*
 * Plays out the life of a full-screen ad without an ad network: a load records a description of
 * the request, and a show displays that text on a sheet with a progress bar. Outcomes are reported
 * through the listener from blocks handed to `soon`, from the sheet's controls and from the end of
 * the bar's tween. A loaded ad serves one show, after which it must be loaded again.
 */
#include "platform/standin/SampleAds.h"

#include "platform/standin/SystemSheet.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

#include <array>

namespace tw {
namespace {

/// What the ad network would have been told, for the ad to show.
std::string describe(const AdConfiguration& configuration, const AdRequest& request) {
    // Indexed by the value of `AdContentRating`, so the order must match the enum; a rating
    // without an entry makes `at` throw.
    constexpr std::array ratings{"any", "G", "PG", "T", "MA"};
    // The first condition that holds wins: a T rating with both `childDirected` and
    // `nonPersonalised` set reads "Rating: T  ·  for a child".
    return std::string("Rating: ") + ratings.at(static_cast<std::size_t>(configuration.maxContentRating)) + "  ·  " +
           (configuration.underAgeOfConsent ? "under the age of consent"
            : configuration.childDirected   ? "for a child"
            : request.nonPersonalised       ? "not personalised"
                                            : "personalised");
}

class SampleAd : public FullScreenAd, private StandIn {
public:
    SampleAd(const StandInContext& given, const AdNetwork& network, bool rewards, bool hasUnit,
             AdNetwork::Listener listener)
        : StandIn(given), network_(network), rewards_(rewards), hasUnit_(hasUnit), notify_(std::move(listener)) {}

    bool load(const AdRequest& request) override {
        // The description is fixed when `load` is called, but reachability is checked only when
        // the block runs. A failure therefore comes as an Error notice, never as a false result.
        soon([this, description = describe(network_.configuration(), request)] {
            if (!hasUnit_ || !context.platform.reachability.isReachable()) {
                notify_(AdNotice::Error);
                return;
            }
            // Set before the notice, so that a listener can call `show` straight from Loaded.
            loaded_ = description;
            notify_(AdNotice::Loaded);
        });
        return true;
    }

    bool isLoaded() const override { return loaded_.has_value(); }

    void show() override {
        // The block takes its own copy because `loaded_` is cleared right below. A second `show`
        // without a new load finds nothing and ends in FailedToShow.
        soon([this, description = loaded_] {
            notify_(description ? AdNotice::Shown : AdNotice::FailedToShow);
            if (description)
                play(*description);
        });
        loaded_.reset();
    }

private:
    void play(const std::string& description) {
        auto& sheet = stage().top().add<SystemSheet>(context.artwork, "standin/sampleAd");
        const auto dismiss = [this] { notify_(AdNotice::Dismissed); };
        sheet.armButton("close", dismiss);
        sheet.armBackKey(dismiss);
        sheet.textField("request").text = description;
        TextField& status = sheet.textField("status");
        status.text = rewards_ ? "Watch to the end for the reward" : "Close it whenever you like";
        Node& bar = sheet.child("progress_bar.bar");
        bar.scaleX = 0;
        // The bar fills evenly over `adSeconds`. The reward hangs on this end, not on Dismissed,
        // which comes from the close button or the Back key.
        sheet.tween(bar, SampleAds::adSeconds, {.scaleX = 1, .ease = Ease::Linear}, [this, &status] {
            status.text = rewards_ ? "Reward earned! Now close the ad" : "That was all. Now close the ad";
            if (rewards_)
                notify_(AdNotice::RewardGranted);
        });
    }

    const AdNetwork& network_;
    bool rewards_;
    bool hasUnit_;
    AdNetwork::Listener notify_;
    std::optional<std::string> loaded_;
};

} // namespace

std::unique_ptr<FullScreenAd> SampleAds::createAd(AdKind kind, const std::string& unit, Listener listener) {
    // Both rewarded kinds grant a reward. The ad keeps a reference to this network and reads its
    // configuration at each load, so the network must outlive it.
    return std::make_unique<SampleAd>(context, *this, kind != AdKind::Interstitial, !unit.empty(), std::move(listener));
}

} // namespace tw

#pragma once

#include "platform/services/Rater.h"
#include "stage/EventDispatcher.h"

namespace tw {

class KeyValueStore;
class Localization;
struct Interruptions;
struct Platform;

/// The rate prompt: it sets the store's rater up, and rations the in-app reviews of each version of the game.
/// On a device without a rater it answers false and does nothing.
class RateBoxExample : public EventDispatcher {
public:
    /// The player chose to rate in the rater's dialog.
    static constexpr EventType DID_RATE = "didRate";
    static constexpr EventType REVIEW_LIMIT_REACHED = "reviewLimitReached";

    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;

    RateBoxExample(Stage& stage, const Platform& platform, Rater& rater, const Localization& dictionary,
                   Interruptions& interruptions);
    ~RateBoxExample() override;

    bool areRatingConditionsMet() const;
    bool didRateCurrentVersion() const;
    bool isRatingControllerLimitReached() const;

    /// Asks for an in-app review while the store's limit allows; after that, shows the rater's own dialog.
    void showRatingDialog();
    void incrementEventCounter();

    void setAutoPrompt(bool on = true);
    void ratingToStore();
    void resetRateBox();

private:
    void configure(const Localization& dictionary);
    void countLaunch();
    void notice(RaterNotice what);
    int reviewCount() const;
    int reviewLimit() const;
    void requestReview();
    void log(const std::string& line) const;

    const Platform& platform_;
    Rater& rater_;
    Interruptions& interruptions_;
    /// This version's counters; null without a rater.
    KeyValueStore* store_ = nullptr;
    TimerId reviewTimer_ = TimerId::None;
};

} // namespace tw

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tw {

enum class InstallerStore { Unknown, Amazon, GooglePlay, AppStore };
enum class RaterImplementation { Android, Ios };
enum class RaterNotice { ChoseRate, ChoseLater, ChoseNever, DialogShown, ReviewCompleted };

/// When the rater's dialog is due, and what it says.
struct RaterSettings {
    int launchesUntilPrompt = 0;
    int daysUntilPrompt = 0;
    int daysBeforeReminding = 0;
    int eventsUntilPrompt = 0;
    std::string title{};
    std::string message{};
    std::string rateLabel{};
    std::string laterLabel{};
    std::string neverLabel{};
};

/// The store's rater: it counts launches and events, and shows the rate dialog or the in-app review.
class Rater {
public:
    virtual ~Rater() = default;

    virtual bool isSupported() const = 0;
    virtual InstallerStore installerStore() const = 0;

    virtual void setApplicationId(const std::optional<std::string>& id, RaterImplementation implementation) = 0;
    virtual void retrieveApplicationId() = 0;
    virtual void setAutoPrompt(bool on) = 0;
    virtual void configure(const RaterSettings& settings) = 0;
    /// Replaces the listener given before.
    virtual void onNotice(std::function<void(RaterNotice)> listener) = 0;

    virtual void countLaunch() = 0;
    virtual void countSignificantEvent() = 0;
    virtual bool conditionsMet() const = 0;
    virtual void reset() = 0;

    virtual void showRateDialog() = 0;
    virtual void openStorePage() = 0;
    virtual bool isReviewSupported() const = 0;
    virtual void requestReview() = 0;
};

} // namespace tw

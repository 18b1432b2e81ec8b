#include "platform/standin/SampleRater.h"

#include "platform/standin/SystemSheet.h"

namespace tw {
namespace {

constexpr auto launchesKey = "raterLaunches";
constexpr auto eventsKey = "raterEvents";
constexpr auto settledKey = "raterSettled";

} // namespace

void SampleRater::countLaunch() {
    // The count stops one past the limit instead of growing with each launch: with a limit of 3 it
    // goes 1, 2, 3, 4, 4.
    remember(launchesKey, std::min(recall(launchesKey), settings_.launchesUntilPrompt) + 1);
}

void SampleRater::countSignificantEvent() {
    remember(eventsKey, std::min(recall(eventsKey), settings_.eventsUntilPrompt) + 1);
}

bool SampleRater::conditionsMet() const {
    return context.switchedOn && !postponed_ && recall(settledKey) == 0 &&
           recall(launchesKey) >= settings_.launchesUntilPrompt && recall(eventsKey) >= settings_.eventsUntilPrompt;
}

void SampleRater::reset() {
    for (const char* key : {launchesKey, eventsKey, settledKey})
        remember(key, 0);
    postponed_ = false;
}

void SampleRater::showRateDialog() {
    const auto choose = [this](RaterNotice choice) {
        return [this, choice] {
            postponed_ = true;
            if (choice != RaterNotice::ChoseLater)
                remember(settledKey, 1);
            if (choice == RaterNotice::ChoseRate)
                openStorePage();
            notify_(choice);
        };
    };
    SamplePrompt{.title = settings_.title,
                 .message = settings_.message,
                 .answers = {{settings_.rateLabel, choose(RaterNotice::ChoseRate)},
                             {settings_.laterLabel, choose(RaterNotice::ChoseLater)},
                             {settings_.neverLabel, choose(RaterNotice::ChoseNever)}}}
        .show(stage(), context.artwork);
    soon([this] { notify_(RaterNotice::DialogShown); });
}

void SampleRater::requestReview() {
    // Nothing is shown, but the notice still comes, so a caller waiting for it can go on.
    soon([this] { notify_(RaterNotice::ReviewCompleted); });
}

} // namespace tw

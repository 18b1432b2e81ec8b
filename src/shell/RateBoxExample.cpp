/*
 * Puts a policy of its own in front of the platform's rater: which kind of prompt to show, and how
 * many in-app reviews one version may request. The constructor opens store_ only when the rater is
 * supported, and the public methods test that pointer before they do anything. Counts live in the
 * key-value store, so they outlast a run. Choices made in the rater's dialog come back through
 * notice, which records and announces a decision to rate.
 */
#include "shell/RateBoxExample.h"

#include "localisation/Localization.h"
#include "platform/Platform.h"
#include "shell/Interruptions.h"
#include "stage/Stage.h"

namespace tw {
namespace {

constexpr auto reviewCountKey = "reviewControllerCounter";
constexpr auto didRateKey = "didRate";

/// How long a review's sheet may keep the app in the background without a resume dialog.
constexpr int reviewInterruptionMs = 10'000;

const char* nameOf(InstallerStore store) {
    switch (store) {
    case InstallerStore::Amazon: return "Amazon";
    case InstallerStore::GooglePlay: return "Google Play";
    case InstallerStore::AppStore: return "App Store";
    case InstallerStore::Unknown: break;
    }
    return "unknown";
}

// A missing translation and an empty one both give the fallback, which is returned as written,
// without the case change.
std::string dialogText(const Localization& dictionary, TextKey key, const char* fallback) {
    const std::string text = dictionary.getTxt(key).value_or("");
    return text.empty() ? fallback : applyCase(text, CaseMode::caseUpFirst, dictionary.letterCase());
}

} // namespace

RateBoxExample::RateBoxExample(Stage& stage, const Platform& platform, Rater& rater, const Localization& dictionary,
                               Interruptions& interruptions)
    : EventDispatcher(stage), platform_(platform), rater_(rater), interruptions_(interruptions) {
    // Returning here leaves store_ null, which turns the public methods into no-ops or false
    // answers. No listener is registered either, so countLaunch and notice can use the rater and
    // the store without a test.
    if (!rater_.isSupported()) {
        log("RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    configure(dictionary);
    stage.app().on(events::Activate, this, &RateBoxExample::countLaunch);
    rater_.onNotice([this](RaterNotice what) { notice(what); });

    // The name joins application id and version, as in "game_1.2", so an update to 1.3 opens
    // another store and starts with no reviews counted and no rating recorded.
    store_ = &platform.stores.open(platform.device.applicationId + '_' + platform.device.applicationVersion);
    if (!store_->contains(reviewCountKey))
        store_->set(reviewCountKey, 0);
}

RateBoxExample::~RateBoxExample() {
    // The handler given to the rater captures this, and the rater is only referenced here and may
    // live longer. An empty handler takes its place so that a late notice does not reach a
    // destroyed object.
    if (store_)
        rater_.onNotice([](RaterNotice) {});
}

// Called only by the constructor, so the dialog keeps the language that the dictionary had at that
// moment.
void RateBoxExample::configure(const Localization& dictionary) {
    const bool onAndroid = platform_.device.manufacturer.find("Android") != std::string::npos;
    const InstallerStore store = rater_.installerStore();
    // An unknown installer is treated like the App Store here, while reviewLimit groups it with
    // Google Play.
    const bool likeApple = store == InstallerStore::AppStore || store == InstallerStore::Unknown;
    rater_.setApplicationId(onAndroid ? std::nullopt : std::optional<std::string>(""),
                            likeApple ? RaterImplementation::Ios : RaterImplementation::Android);
    rater_.setAutoPrompt(false);
    rater_.retrieveApplicationId();
    rater_.configure({
        .launchesUntilPrompt = 2,
        .daysUntilPrompt = -1,
        .daysBeforeReminding = 1,
        .eventsUntilPrompt = 1,
        .title = dialogText(dictionary, IDS_TR_RATE_US, "RATE US"),
        .message = dialogText(dictionary, IDS_TR_RATE_AND_COMMENT, "Rate and/or Comment this game if you like it!"),
        .rateLabel = dialogText(dictionary, IDS_TR_RATE_NOW, "Rate Now"),
        .laterLabel = dialogText(dictionary, IDS_TR_NOT_NOW, "Not Now"),
        .neverLabel = dialogText(dictionary, IDS_TR_DO_NOT_ASK_AGAIN, "Don't ask again"),
    });
}

void RateBoxExample::countLaunch() {
    // Only the first activation after construction counts as a launch; later returns to the
    // foreground do not.
    stage().app().off(events::Activate, this);
    rater_.countLaunch();
}

void RateBoxExample::notice(RaterNotice what) {
    switch (what) {
    case RaterNotice::ChoseRate:
        log("the player chose to rate");
        dispatch(DID_RATE);
        // Records the choice in the rater's dialog, not a rating that was really given. A
        // completed in-app review is only logged and leaves this key alone.
        store_->set(didRateKey, 1);
        store_->flush();
        break;
    case RaterNotice::ChoseLater: log("the player chose later"); break;
    case RaterNotice::ChoseNever: log("the player chose never"); break;
    case RaterNotice::DialogShown: log("the dialog is showing"); break;
    case RaterNotice::ReviewCompleted: log("the review is complete"); break;
    }
}

bool RateBoxExample::areRatingConditionsMet() const {
    return store_ && rater_.conditionsMet();
}

bool RateBoxExample::didRateCurrentVersion() const {
    return store_ && store_->integer(didRateKey).value_or(0) != 0;
}

bool RateBoxExample::isRatingControllerLimitReached() const {
    if (!store_)
        return false;
    const InstallerStore store = rater_.installerStore();
    // Google Play counts as reached after one review, sooner than the limit that showRatingDialog
    // applies. Amazon and an unknown store never report it.
    return (store == InstallerStore::AppStore && reviewCount() >= LIMIT_INAPP_REVIEW_IOS) ||
           (store == InstallerStore::GooglePlay && reviewCount() > 0);
}

void RateBoxExample::showRatingDialog() {
    if (!store_)
        return;
    const bool canReview = rater_.isReviewSupported();
    log(std::string("in-app review ") + (canReview ? "supported" : "not supported") + ", store " +
        nameOf(rater_.installerStore()) + ", count " + std::to_string(reviewCount()));
    // On the App Store a stored count of 3 is below 4, so a review is requested and the count
    // becomes 4; the next call shows the rater's dialog. On Amazon the limit is 0, so the dialog
    // is always used.
    if (canReview && reviewCount() < reviewLimit())
        requestReview();
    else
        rater_.showRateDialog();
}

void RateBoxExample::requestReview() {
    // Borrows the flag that the preloader also uses. It is set before the request, so it already
    // holds when the review's sheet takes the focus, and the timer clears it whether or not the
    // review was completed.
    interruptions_.preloaderActive = true;
    reviewTimer_ = after(reviewInterruptionMs, [this] {
        interruptions_.preloaderActive = false;
        cancel(reviewTimer_);
    });
    rater_.requestReview();
    // The request itself is counted, whatever the player does with it. The new count is stored
    // before the event, so listeners that query the limit see this review included.
    store_->set(reviewCountKey, reviewCount() + 1);
    if (reviewCount() >= LIMIT_INAPP_REVIEW_IOS)
        dispatch(REVIEW_LIMIT_REACHED);
    store_->flush();
}

// Uses store_ without a test, so callers must have checked it first. A missing value counts as 0.
int RateBoxExample::reviewCount() const {
    return store_->integer(reviewCountKey).value_or(0);
}

int RateBoxExample::reviewLimit() const {
    switch (rater_.installerStore()) {
    case InstallerStore::AppStore: return LIMIT_INAPP_REVIEW_IOS;
    case InstallerStore::GooglePlay:
    case InstallerStore::Unknown: return LIMIT_INAPP_REVIEW_GOOGLE;
    case InstallerStore::Amazon: break;
    }
    return 0;
}

void RateBoxExample::incrementEventCounter() {
    if (store_)
        rater_.countSignificantEvent();
}

void RateBoxExample::setAutoPrompt(bool on) {
    if (store_)
        rater_.setAutoPrompt(on);
}

void RateBoxExample::ratingToStore() {
    if (store_)
        rater_.openStorePage();
}

void RateBoxExample::resetRateBox() {
    // Resets the rater alone; the review count and the didRate mark in store_ are not touched
    // here.
    if (store_)
        rater_.reset();
}

void RateBoxExample::log(const std::string& line) const {
    platform_.log.debug("[RateBox] " + line);
}

} // namespace tw

/*
 * Decides what may be stored or sent from three sources: the region and child status fixed by
 * init(), the two strings of granted purposes, and, for measuring, a permission from BootUp. A run
 * of the form goes from loadConsent() through onUpdated() and onFormLoaded() to onDismissed(), and
 * ends early when a step fails or no form is due. The strings are read again before COMPLETED,
 * unless the update or the loading failed.
 */
#include "privacy/AdvertConsent.h"

#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "privacy/BootUp.h"
#include "privacy/PrivacyPolicy.h"
#include "root/ServiceRoot.h"

namespace tw {
namespace {

// The framework's purposes, counted from 1.
constexpr std::size_t storeOnDevice = 1;
constexpr std::size_t createAdProfile = 3;
constexpr std::size_t selectPersonalisedAds = 4;
constexpr std::size_t measureAdPerformance = 7;

constexpr double preventDeactivateMs = 100;

// A string too short for the purpose refuses it: in "101", purpose 3 reads index 2 and is granted,
// while purpose 4 is not. The purpose must be at least 1.
bool grants(const std::string& purposes, std::size_t purpose) {
    return purposes.size() >= purpose && purposes[purpose - 1] == '1';
}

} // namespace

AdvertConsent::AdvertConsent(const ServiceContext& context, BootUp& bootUp)
    : EventDispatcher(context.stage), context_(context), bootUp_(bootUp) {}

void AdvertConsent::init() {
    if (player_)
        return;
    player_ = Player{.inEU = bootUp_.approximativeRegion() == "EU", .ofAge = !bootUp_.isChild()};
    loadTFCSettings();
    // Without ads there is no form to wait for, and the event comes inside this call, so listeners
    // have to be attached before it.
    if (!context_.device.ads.isSupported())
        dispatch(COMPLETED);
}

const AdvertConsent::Player& AdvertConsent::player() const {
    if (!player_)
        throw std::logic_error("Call init method first");
    return *player_;
}

void AdvertConsent::loadTFCSettings() {
    const ApplicationService& application = context_.device.application;
    if (!application.isSupported())
        return;
    setPublisherConsent(application.userDefault("IABTCF_PublisherConsent"));
    setPublisherLegitimateInterest(application.userDefault("IABTCF_PublisherLegitimateInterests"));
}

bool AdvertConsent::storageSupported() const {
    if (!gdprSupported())
        return true;
    // Either string may grant storage, but a child in the EU does not get it.
    return ageToConsent() && (grants(publisherConsent_, storeOnDevice) || grants(legitimateInterest_, storeOnDevice));
}

bool AdvertConsent::grantedInEU(std::size_t purpose) const {
    // Publisher consent to the purpose does not count here: the legitimate interest string must
    // grant it, on top of the storage right.
    return gdprSupported() && storageSupported() && grants(legitimateInterest_, purpose);
}

bool AdvertConsent::createPersonalisedAdsSupported() const {
    return !gdprSupported() || grantedInEU(createAdProfile);
}

bool AdvertConsent::selectPersonalisedAdsSupported() const {
    return !gdprSupported() || grantedInEU(selectPersonalisedAds);
}

bool AdvertConsent::measureAdPerformanceSupported() const {
    // A child outside the EU gets this only through BootUp's permission, as allEnabled() needs the
    // age and grantedInEU() the region.
    return allEnabled() || grantedInEU(measureAdPerformance) || bootUp_.isUniqueIdAnalyticsAllowed();
}

void AdvertConsent::loadConsent(int showContentStatus) {
    showStatus_ = showContentStatus;
    // isInit() turns true at the end of BootUp::startApp(), so an earlier run belongs to the
    // start-up.
    fromSettings_ = bootUp_.isInit();
    if (!context_.device.ads.isSupported()) {
        loadTFCSettings();
        dispatch(COMPLETED);
        return;
    }
    const bool underAge = bootUp_.approximativeRegion() == "EU" && !ageToConsent();
    context_.device.consentForm.requestUpdate(underAge, [this](const auto& outcome) { onUpdated(outcome); });
}

void AdvertConsent::onUpdated(const ConsentForm::Outcome& outcome) {
    if (!outcome.succeeded) {
        bootUp_.log_trace("consent update failed: " + std::to_string(outcome.errorCode) + ' ' + outcome.errorMessage);
        complete();
        return;
    }
    // The form may send the game to the background, which must not open the resume dialog.
    cancel(timerPreventDeactivate_);
    // Only one timer id is held, hence the cancel first: the timer of an overlapping run would
    // otherwise go on after complete().
    timerPreventDeactivate_ = every(preventDeactivateMs, [this] { context_.root.setPreloaderActive(true); });
    if (context_.device.consentForm.isFormAvailable())
        context_.device.consentForm.loadForm([this](const auto& loaded) { onFormLoaded(loaded); });
    else
        completeWithValues();
}

void AdvertConsent::onFormLoaded(const ConsentForm::Outcome& outcome) {
    if (formShowing_)
        return; // an overlapping run ends with the form that is already up
    if (!outcome.succeeded) {
        complete();
    } else if (context_.device.consentForm.consentStatus() == showStatus_) {
        formShowing_ = true;
        context_.device.consentForm.showForm([this] { onDismissed(); });
    } else {
        completeWithValues();
    }
}

void AdvertConsent::onDismissed() {
    formShowing_ = false;
    // This marks the question as answered, whatever the answer was; the purposes themselves come
    // from loadTFCSettings().
    bootUp_.privacyPolicy().setGlobalValue("int_agree", 1);
    bootUp_.privacyPolicy().removeGlobalValue(ConsentStore::fromMenu);
    bootUp_.privacyPolicy().save();
    completeWithValues();
}

void AdvertConsent::completeWithValues() {
    loadTFCSettings();
    complete();
}

void AdvertConsent::complete() {
    // Left running, the timer would turn the preloader on again after it is turned off below.
    cancel(timerPreventDeactivate_);
    bootUp_.privacyPolicy().removeGlobalValue(ConsentStore::fromMenu); // the settings, if these were, are over
    if (fromSettings_)
        context_.root.setPreloaderActive(false); // at start-up the preloader does it
    dispatch(COMPLETED);
}

} // namespace tw

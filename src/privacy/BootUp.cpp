/*
 * Takes the game from its first frame to CONSENT_ACQUIRE, step by step: initRoot() sets up the
 * privacy policy, hndFormsClosed() runs the consent form if one is used, requestIDFA() fetches the
 * advertising id, and startApp() settles the rights and starts the services. requestedIDFA_ lets
 * the id step through once, and isInit_ marks the end of the start. The value readers look into
 * the policy's global values and find nothing before initRoot().
 */
#include "privacy/BootUp.h"

#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "privacy/CtrlEU.h"
#include "privacy/PlatformPrivacy.h"
#include "privacy/PrivacyPolicy.h"
#include "root/ServiceRoot.h"

#include <algorithm>
#include <array>

namespace tw {

BootUp::BootUp(const ServiceContext& context, Hooks hooks)
    : Clip(context.stage), context_(context), hooks_(std::move(hooks)), advertConsent_(context, *this),
      adId_(context.stage, context.device.advertisingId, *this) {
    name = "bootUp";
    on(events::EnterFrame, this, &BootUp::initRoot);
    if (context.device.application.isSupported())
        context.device.application.useSharedDefaults();
}

BootUp::~BootUp() = default;

PrivacyPolicy& BootUp::privacyPolicy() const {
    if (!privacyPolicy_)
        throw std::logic_error("Call init method first");
    return *privacyPolicy_;
}

ScriptValue BootUp::value(std::string_view valueName) const {
    return privacyPolicy_ ? privacyPolicy_->getGlobalValue(valueName) : ScriptValue{};
}

bool BootUp::flag(std::string_view valueName) const {
    return value(valueName).toBool();
}

bool BootUp::childFlag(std::string_view valueName) const {
    const ScriptValue found = value(valueName);
    // A missing value counts as true, so these flags read as set until the policy holds something
    // else.
    return found.isNull() || found.toBool();
}

std::string BootUp::getContentRating() const {
    constexpr std::array known{"G", "PG", "T", "MA"};
    const std::string rating = text("str_content_rating").value_or("");
    // No rating stays empty, and one outside the list becomes "G": "PG" is kept, but "pg" is not.
    return rating.empty() || std::ranges::find(known, rating) != known.end() ? rating : known.front();
}

std::optional<std::string> BootUp::text(std::string_view valueName) const {
    const ScriptValue found = value(valueName);
    return found.isNull() ? std::nullopt : std::optional(found.toText());
}

int BootUp::agree() const {
    return value("int_agree").toInt();
}

void BootUp::log_trace(const std::string& message) const {
    context_.platform.log.debug("[BootUp] " + message);
}

void BootUp::addConfigBtn(Clip& holder) {
    const CtrlEU& interpreter = privacyPolicy().interpreter();
    holder.add<BtnConfigMc>(context_.artwork, privacyPolicy().settings().btnConfig, interpreter.btnMainPrivacy(),
                            interpreter.btnMainConsent());
}

void BootUp::initRoot() {
    off(events::EnterFrame, this);
    log_trace("initRoot");
    hooks_.startAppGroup();
    privacyPolicy_ = std::make_unique<PrivacyPolicy>(
        context_, PrivacyPolicy::Settings{
                      .popupSize = 1.19,
                      .btnConfig = {.btnConfigMagnetCorner = true, .btnConfigSize = 0.75, .btnConfigBorder = -12},
                      .allFormsClosedFun = [this] { hndFormsClosed(); },
                      .severStringLoaded = [this] { hndSeverStringLoaded(); },
                      .showConsentForm = [this] { showConsentForm(); },
                  });
    privacyPolicy_->init(context_.root.clip(), {STAGE_WIDTH, STAGE_HEIGHT});
    privacyPolicy_->setGlobalValue("str_os", PlatformPrivacy(context_.platform.device).platformOS());
    // With int_agree already present the start goes straight on; otherwise the policy's
    // allFormsClosedFun leads to the same method later.
    if (!value("int_agree").isNull())
        hndFormsClosed();
}

void BootUp::hndSeverStringLoaded() {
    if (!isInit_) // by then the bar is the preloader's
        context_.root.hideLoadingBar();
}

/// It runs again whenever the popups are left after the settings; only its first run starts the game.
void BootUp::hndFormsClosed() {
    // Read before init(), which can run through to startApp() inside the call and set isInit_.
    const bool starting = !isInit_;
    if (!requestedIDFA_)
        advertConsent_.on(AdvertConsent::COMPLETED, this, &BootUp::requestIDFA);
    // Where ads are unsupported this dispatches COMPLETED at once, so the listener has to be there
    // already; a requestIDFA() further down then stops at its guard.
    advertConsent_.init();
    const bool usesForm = value("int_fundingchoice").toInt() == 1;
    if (usesForm && starting)
        context_.root.setPreloaderActive(true);
    if (usesForm && !isSkipFundingChoice())
        advertConsent_.loadConsent(ConsentForm::statusRequired);
    else
        requestIDFA();
}

void BootUp::requestIDFA() {
    if (requestedIDFA_) {
        log_trace("ALREADY REQUESTED IFDA, WAIT MORE");
        return;
    }
    requestedIDFA_ = true;
    advertConsent_.off(AdvertConsent::COMPLETED, this, &BootUp::requestIDFA);
    // loadIDFA() may dispatch before it returns, so the listener is attached first.
    adId_.on(AdId::IDFA_RECEIVED, this, &BootUp::startApp);
    adId_.loadIDFA();
}

void BootUp::startApp() {
    // AdId can dispatch again after its timeout, which must not start the app twice.
    adId_.off(AdId::IDFA_RECEIVED, this);
    advertiserId_ = adId_.id();
    // The storage right is looked up at each read of the id, not now, so the consent of that
    // moment decides whether a new id may be kept.
    advertConsent_.setTrackingId([this, &application = context_.device.application] {
        return application.isSupported() ? std::optional(application.uniqueDeviceId(advertConsent_.storageSupported()))
                                         : std::nullopt;
    });
    // This may set int_iba to 0, so it comes before the values are saved and the server is called.
    fixAdConsent();
    privacyPolicy_->save();

    context_.root.showLoadingBar();
    privacyPolicy_->makeCallbackToServer();
    if (os() != "IOS")
        hooks_.scanInstalledGames(text("str_app_ids").value_or(""), text("str_keys").value_or(""));
    hooks_.startNetworkWatcher();
    dispatch(CONSENT_ACQUIRE);
    // Set last: from here on loadConsent() takes its runs as opened from the settings.
    isInit_ = true;
}

void BootUp::fixAdConsent() {
    if (adId_.trackingEnabled())
        privacyPolicy_->setGlobalValue("int_iba", 0);
    isIBA_ = value("int_iba").toInt() == 1;
    // Without the ad network's form, the popups' decision stands in for the values that the form would leave.
    if (!isFundingChoice() && advertConsent_.ageToConsent() && advertConsent_.gdprSupported()) {
        // A single "1" is enough, as only the storage right looks at this string; the other rights
        // read the ten purposes set below.
        advertConsent_.setPublisherConsent(flag("int_iba") ? "1" : "0");
        advertConsent_.setPublisherLegitimateInterest(flag("int_iba") ? "1111111111" : "0");
    }
}

void BootUp::showConsentForm() {
    advertConsent_.on(AdvertConsent::COMPLETED, this, "reloadRights", hooks_.reloadRights);
    // statusObtained shows the form to a player who has already answered, so that the answer can
    // be changed.
    advertConsent_.loadConsent(ConsentForm::statusObtained);
}

} // namespace tw

/*
 * Brings start-up to a consent decision. A player who has agreed gets the stored script; otherwise
 * the consent server is asked, and the built-in script steps in when the request fails, the reply
 * is empty or the wait runs out. The interpreter reports back through `onLeave`, which ends the
 * wait, and `onIdle`, which catches a script that shows nothing while an answer is still awaited.
 */
#include "privacy/PrivacyPolicy.h"

#include "platform/Platform.h"
#include "platform/services/ServiceSettings.h"
#include "privacy/CtrlEU.h"
#include "privacy/PlatformPrivacy.h"

namespace tw {
namespace {

constexpr int POPUP_REQUST_DELAY = 150; // frames to wait for the server's script
constexpr std::size_t largestScript = 256 << 10;

/// Treats the player as a child everywhere, and asks the server again at the next launch.
constexpr auto builtInScript =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=0; int_age=null; str_country=null; int_agree=null; "
    "int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; int_parental_check=0; int_fundingchoice=1; "
    "int_skip_fundingchoice=1; goto=game;'";

} // namespace

PrivacyPolicy::PrivacyPolicy(const ServiceContext& context, Settings settings)
    : EventDispatcher(context.stage), context_(context), settings_(std::move(settings)), store_(context),
      text_(context, TEXT_URL()) {
    const auto leave = [this] {
        // Set before the callback and before the run ends, so that the idle report that follows
        // does not load the built-in script on top.
        leftPopups_ = true;
        if (settings_.allFormsClosedFun)
            settings_.allFormsClosedFun();
    };
    // `TEXT_URL` is not empty even without a server, so the missing server is passed on as an
    // empty page, for which the interpreter opens the shipped one.
    interpreter_ = std::make_shared<CtrlEU>(
        context, store_,
        CtrlEU::Setup{.popupSize = settings_.popupSize,
                      .privacyPage = context.settings.consentServer.empty() ? std::string() : TEXT_URL(),
                      .onLeave = leave,
                      .onIdle = [this] { rescueStartUp(); },
                      .showConsentForm = settings_.showConsentForm});
}

PrivacyPolicy::~PrivacyPolicy() = default;

std::string PrivacyPolicy::TEXT_URL() const {
    return context_.settings.consentServer + "privacy.mobile.html";
}

void PrivacyPolicy::init(Clip& root, Size design) {
    // The interpreter must be on the stage and know the design's aspect before anything is parsed,
    // or the popups are not stretched correctly.
    root.addChild(interpreter_);
    interpreter_->setScale(design.height / stageHeight);
    interpreter_->moveTo({design.width / 2, design.height / 2});
    interpreter_->aspectStageWH = design.width / design.height;

    const bool returning = getGlobalValue("int_agree").toInt() == 1;
    if (returning)
        loadPopupSettings();
    else
        loadPopupData();
    // Read after the stored script has run, because that may have set `int_agree` back to null.
    awaited_ = getGlobalValue("int_agree").isNull();
    if (returning && !interpreter_->showsPopup())
        rescueStartUp(); // the stored script may have withdrawn the consent without asking again
}

void PrivacyPolicy::loadPopupSettings() {
    const std::string stored = store_.defaultSettingsData();
    interpreter_->parse(stored.empty() ? builtInScript : stored);
    // Comes after the parse, so the stored visibility overrides the one in the script.
    interpreter_->btnMainConsent()->scaleX = getGlobalValue("int_btn_consent").toInt();
}

void PrivacyPolicy::loadPopupData() {
    const HttpRequest request{.url = context_.settings.consentServer + "consent.php?&" +
                                     PlatformPrivacy(context_.platform.device).query(),
                              .maxReplyBytes = largestScript};
    request_ = context_.platform.http.send(request, [this](const HttpReply& reply) {
        // Comes first, so that the frame count cannot run out later and replace the server's
        // script.
        stopWaitingForServer();
        if (reply.ok()) {
            if (settings_.severStringLoaded)
                settings_.severStringLoaded();
            if (reply.body.empty())
                loadDefaultGlobVar(); // it counts as no script, also when start-up has not waited for it
            else
                interpreter_->parse(reply.body);
            return;
        }
        context_.platform.log.debug("[PrivacyPolicy] no consent script: " + reply.error);
        loadDefaultGlobVar();
        makeCallbackToServer(false);
    });
    on(events::EnterFrame, this, &PrivacyPolicy::efPopup);
}

void PrivacyPolicy::efPopup() {
    // Gives up on the 151st frame, about 2.5 seconds at 60 frames a second; the cancelled request
    // can then no longer deliver a late script.
    if (++framesWaited_ <= POPUP_REQUST_DELAY)
        return;
    stopWaitingForServer();
    loadDefaultGlobVar();
}

void PrivacyPolicy::stopWaitingForServer() {
    request_.cancel();
    off(events::EnterFrame, this);
}

void PrivacyPolicy::loadDefaultGlobVar() {
    // Cleared before the parse, which ends in an idle report and would otherwise load this script
    // again from within itself.
    awaited_ = false;
    interpreter_->parse(builtInScript);
    interpreter_->btnMainConsent()->scaleX = getGlobalValue("int_agree").toInt();
}

/// A script that shows no popup and has not left for the game never will.
void PrivacyPolicy::rescueStartUp() {
    if (awaited_ && !leftPopups_)
        loadDefaultGlobVar();
}

} // namespace tw

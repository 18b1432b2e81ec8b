/*
 * Runs a request from loadIDFA() to finish(), which stores the result before it dispatches
 * IDFA_RECEIVED, as listeners read id() there. If mayPrompt() forbids asking, an undetermined
 * status ends in follow() like a refusal, without an identifier.
 */
#include "privacy/AdId.h"

#include "privacy/BootUp.h"

namespace tw {
namespace {

constexpr double longestWaitMs = 5000;

} // namespace

AdId::AdId(Stage& stage, AdvertisingId& service, const BootUp& bootUp)
    : EventDispatcher(stage), service_(service), bootUp_(bootUp) {}

void AdId::loadIDFA() {
    if (!service_.isSupported())
        finish({});
    else if (service_.trackingStatus() == TrackingStatus::NotDetermined && mayPrompt())
        service_.requestAuthorisation([this](TrackingStatus answer) { follow(answer); });
    else
        follow(service_.trackingStatus());
}

bool AdId::mayPrompt() const {
    return bootUp_.os() == "IOS" &&
           (bootUp_.isSkipFundingChoice() || bootUp_.flag("int_skip_fundingchoice_idfa_form")) &&
           (!bootUp_.isChild() || bootUp_.flag("int_ask_idfa"));
}

void AdId::follow(TrackingStatus status) {
    if (status != TrackingStatus::Authorised && status != TrackingStatus::Restricted) {
        finish({});
        return;
    }
    // Without an id after five seconds the step ends empty-handed. A late answer still reaches
    // finish() and dispatches again, so a listener that must run once removes itself, as
    // BootUp::startApp() does.
    after(longestWaitMs, [this] {
        if (!id())
            finish({});
    });
    service_.requestIdentifier([this](const auto& identifier) { finish(identifier); });
}

void AdId::finish(const AdvertisingId::Identifier& result) {
    result_ = result;
    dispatch(IDFA_RECEIVED);
}

} // namespace tw

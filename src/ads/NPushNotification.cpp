/*
 * Takes push notifications from consent to registration. Once the preconditions hold, one handler
 * acts on the current authorisation, called directly the first time and by the service after each
 * change. Authorisation leads to registering the device, and an arriving notification may then
 * open a link. The root's preloader is switched on while an answer is awaited.
 */
#include "ads/NPushNotification.h"

#include "ads/NetworkInfoState.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "privacy/AdvertConsent.h"
#include "root/ServiceRoot.h"

namespace tw {

NPushNotification::NPushNotification(const ServiceContext& context) : context_(context), push_(context.device.push) {
    if (push_.isSupported())
        push_.setUp({.provider = "Firebase Cloud Messaging", .showWhileActive = false, .requiresUserConsent = true});
}

void NPushNotification::askAuthorisation(const NetworkInfoState& networkState, const AdvertConsent& rights) {
    if (!push_.isSupported() || !networkState.isConnected() || !rights.selectPersonalisedAdsSupported())
        return;
    // Listens before consent is granted, so that a change caused by the grant is not missed. The
    // direct call at the end covers an authorisation that was settled earlier and brings no
    // change.
    push_.onAuthorisationChanged([this] { authorisationChangedHandler(); });
    push_.grantUserConsent();
    context_.root.setPreloaderActive(true);
    authorisationChangedHandler();
}

void NPushNotification::authorisationChangedHandler() {
    switch (push_.authorisation()) {
    case PushAuthorisation::Authorised:
        context_.root.setPreloaderActive(false);
        startRegistration();
        break;
    case PushAuthorisation::NotDetermined:
    case PushAuthorisation::ShouldExplain:
        context_.root.setPreloaderActive(true); // the system's prompt takes the focus
        push_.requestAuthorisation();
        break;
    case PushAuthorisation::Denied: context_.root.setPreloaderActive(false); break;
    case PushAuthorisation::Other: break;
    }
}

void NPushNotification::startRegistration() {
    // Both handlers are in place before `registerDevice`, so that its notices find them.
    push_.onNotification([this](PushDelivery delivery, const std::string& payload) {
        if (delivery == PushDelivery::Arrived)
            openLinkOf(payload);
    });
    push_.onRegistration([this](PushRegistration notice) {
        // `Registering` is only progress; any other notice is an outcome and ends the wait.
        if (notice != PushRegistration::Registering)
            context_.root.setPreloaderActive(false);
    });
    push_.registerDevice();
}

void NPushNotification::openLinkOf(const std::string& payload) const {
    if (const Json link = Json::parse(payload)["market_url"])
        context_.platform.links.open(link.text());
}

} // namespace tw

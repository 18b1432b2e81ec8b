/*
 * Turns the cross-promotion client's events into changes of sound, banner visibility and the
 * shared interruption flags. A click mutes the sound and sets VanTrelOutClick; a later dismissal
 * or the app's next activation consumes that mark. The activation listener is added only when an
 * absence is expected, and removes itself when it runs.
 */
#include "shell/ServiceHandlers.h"

#include "localisation/SharedDictionaries.h"
#include "nnetwork/NNetwork.h"
#include "platform/Platform.h"
#include "services/Services.h"
#include "shell/Interruptions.h"
#include "shell/LeaveUi.h"
#include "shell/SoundServices.h"
#include "stage/Stage.h"

#include <utility>

namespace tw {
namespace {

constexpr int handlerPriority = 10;

} // namespace

ServiceHandlers::ServiceHandlers(const ShellContext& context, Services& services, SoundServices& sound,
                                 Interruptions& interruptions, const LeaveUi& leaveui)
    : Actor(context.stage), context_(context), services_(services), sound_(sound), interruptions_(interruptions),
      leaveui_(leaveui) {
    const auto subscribe = [this](EventType type, void (ServiceHandlers::*handler)()) {
        services_.vanTrel().on(type, this, handler, handlerPriority);
    };
    subscribe(VanTrel::MOREAPPS_CLICKED, &ServiceHandlers::vtlMoreAppsClicked);
    subscribe(VanTrel::MOREAPPS_DISMISSED, &ServiceHandlers::vtlMoreAppsDismissed);
    subscribe(VanTrel::BANNER_CLICKED, &ServiceHandlers::vtlBannerClicked);
    subscribe(VanTrel::INTERSTITIAL_CLICKED, &ServiceHandlers::vtlInterstitialsClicked);
    subscribe(VanTrel::INTERSTITIAL_DISMISSED, &ServiceHandlers::vtlInterstitialsDismissed);
    subscribe(VanTrel::INTERSTITIAL_DISPLAYED, &ServiceHandlers::vtlInterstitialsDisplayed);
}

void ServiceHandlers::btnLinkHandler() {
    const Reachability& network = context_.platform.reachability;
    // The dialog needs a definite "not reachable"; where reachability is not supported, the
    // more-games screen is tried anyway.
    if (network.isSupported() && !network.isReachable())
        NNetwork(stage().top(), context_.artwork, context_.dictionaries.game()).showDialog();
    else
        vantrelMoreGames();
}

void ServiceHandlers::vantrelMoreGames() {
    // Hidden while the more-games screen is up; vtlMoreAppsDismissed shows it again.
    services_.adMob().setVisibility(false);
    services_.vanTrel().showMoreGamesApp();
}

void ServiceHandlers::followLink() {
    interruptions_.VanTrelOutClick = true;
    sound_.activateSound(false);
    expectAbsence();
}

void ServiceHandlers::vtlMoreAppsDismissed() {
    // Sound is turned on only if a click muted it, so closing the screen without a tap leaves the
    // sound setting alone. The exchange also clears the mark, so a later activation does not turn
    // the sound on a second time.
    if (std::exchange(interruptions_.VanTrelOutClick, false))
        sound_.activateSound(true);
    services_.adMob().setVisibility(true);
}

void ServiceHandlers::vtlInterstitialsDismissed() {
    interruptions_.VanTrelOutClick = false;
    interruptions_.vantrelInterstitial = false;
    services_.adMob().setVisibility(true);
}

void ServiceHandlers::expectAbsence() {
    interruptions_.vantrelInterstitial = true;
    // An interstitial that is merely displayed comes here too, without VanTrelOutClick, so the
    // return then leaves the sound as it was.
    stage().app().on(events::Activate, this, &ServiceHandlers::vantrelOnActivate);
}

void ServiceHandlers::vantrelOnActivate() {
    stage().app().off(events::Activate, this);
    // Under the resume dialog, the sound waits for that to be closed.
    if (std::exchange(interruptions_.VanTrelOutClick, false) && !leaveui_.resumeOn())
        sound_.activateSound(true);
}

} // namespace tw

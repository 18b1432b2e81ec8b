#pragma once

#include "shell/ShellContext.h"
#include "stage/Clip.h"

namespace tw {

class LeaveUi;
class Services;
class SoundServices;
struct Interruptions;

/// The root's side of the cross-promotion: the more-games action, and silence while the player is away in a store.
class ServiceHandlers : public Actor {
public:
    ServiceHandlers(const ShellContext& context, Services& services, SoundServices& sound, Interruptions& interruptions,
                    const LeaveUi& leaveui);

    /// Shows the more-games screen or, without a network, the dialog that says so.
    void btnLinkHandler();

private:
    void vantrelMoreGames();

    // One for each event of the cross-promotion client.
    void vtlMoreAppsClicked() { followLink(); }
    void vtlMoreAppsDismissed();
    void vtlBannerClicked() { followLink(); }
    void vtlInterstitialsClicked() { followLink(); }
    void vtlInterstitialsDismissed();
    void vtlInterstitialsDisplayed() { expectAbsence(); }

    /// A game was tapped, and its store link is about to open.
    void followLink();
    /// Spares the coming loss of focus its resume dialog, and waits for the return.
    void expectAbsence();
    /// The player is back.
    void vantrelOnActivate();

    ShellContext context_;
    Services& services_;
    SoundServices& sound_;
    Interruptions& interruptions_;
    const LeaveUi& leaveui_;
};

} // namespace tw

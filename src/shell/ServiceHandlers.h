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
    ServiceHandlers(const ShellContext& context, Clip& root, Services& services, SoundServices& sound,
                    Interruptions& interruptions, const LeaveUi& leaveui);

    /// Shows the more-games screen or, without a network, the dialog that says so.
    void btnLinkHandler();

private:
    /// A game was tapped, in the more-games screen, a banner or the house interstitial.
    void vtlGameClicked();
    void vtlMoreAppsDismissed();
    void vtlInterstitialsDismissed();
    /// Spares the coming loss of focus its resume dialog, and waits for the return.
    void expectAbsence();
    void vantrelOnActivate();

    ShellContext context_;
    Clip& root_;
    Services& services_;
    SoundServices& sound_;
    Interruptions& interruptions_;
    const LeaveUi& leaveui_;
};

} // namespace tw

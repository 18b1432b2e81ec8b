#pragma once

#include "stage/Clip.h"

namespace tw {

class LeaveUi;
class Localization;
class Services;
class SoundServices;
struct Interruptions;

/// The root's first page: its timers, and the bar that waits for consent, fills, and leads to the start page.
class Preloader : public Actor {
public:
    Preloader(Clip& root, Services& services, Localization& dictionary, SoundServices& sound,
              Interruptions& interruptions, const LeaveUi& leaveui);

    void hideBar();
    /// Shows the bar on its loading frame.
    void showBar();

private:
    void holdInterruption();
    /// Starts the push client, once consent is in.
    void startFirebase();
    void startGamePreloader() { interstitialSkip_ = true; }
    /// One display frame's worth of loading.
    void progressing();
    /// The end check: leaves the page once the player is there to see it.
    void doLoadGame();
    void drawProgress();
    Clip& bar_content() const { return root_.clip("bar_content"); }

    Clip& root_;
    Services& services_;
    Localization& dictionary_;
    Interruptions& interruptions_;
    const LeaveUi& leaveui_;
    int frameLoaded_ = 0;
    /// The least start-up time has passed.
    bool interstitialSkip_ = false;
    TimerId intervalWaitLoadGame_ = TimerId::None;
};

} // namespace tw

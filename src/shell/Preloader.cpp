/*
 * Runs the root's first page from boot until the root plays on. The constructor sets up timers and
 * listeners that work independently: one holds the shared interruption flag, one waits for consent
 * to start push, and others set interstitialSkip_. Each display frame advances the bar once the
 * boot-up reports that it is initialised. A full bar does not leave the page itself; it starts a
 * repeating check that plays the root when the flags allow.
 */
#include "shell/Preloader.h"

#include "localisation/Localization.h"
#include "services/Services.h"
#include "shell/Interruptions.h"
#include "shell/LeaveUi.h"
#include "shell/SoundServices.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace tw {
namespace {

constexpr int loadingFrame = 1;
constexpr int waitingFrame = 2;

/// The seconds that the bar takes to fill.
constexpr int delaycount = 5;
// The bar counts display frames, not time, so it takes longer than delaycount seconds when frames
// are dropped or initialisation is late.
constexpr int totalFrameToLoad = framesPerSecond * delaycount;

constexpr int holdPeriodMs = 100;
constexpr int holdTicks = 100;
constexpr int soundStartMs = 2000;
constexpr int endCheckPeriodMs = 1000;

} // namespace

Preloader::Preloader(Clip& root, Services& services, Localization& dictionary, SoundServices& sound,
                     Interruptions& interruptions, const LeaveUi& leaveui)
    : Actor(root.stage()), root_(root), services_(services), dictionary_(dictionary), interruptions_(interruptions),
      leaveui_(leaveui) {
    holdInterruption();
    services_.bootUp().on(BootUp::CONSENT_ACQUIRE, this, &Preloader::startFirebase);
    after(soundStartMs, [this, &sound] {
        interstitialSkip_ = true;
        sound.startLoadSound();
    });
    root_.on(events::EnterFrame, this, &Preloader::progressing);
    after(delaycount * 1000, [this] { startGamePreloader(); });

    bar_content().gotoAndStop(waitingFrame);
    dictionary_.locText(bar_content().textField("wait2"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
}

/// The system's own prompts come in the first seconds, so the flag is kept set through them whoever clears it.
void Preloader::holdInterruption() {
    // Set at once because the first tick comes only after holdPeriodMs. The 100 ticks of 100 ms
    // span 10 s: ticks 1 to 99 set the flag again and tick 100 clears it.
    interruptions_.preloaderActive = true;
    const auto firebaseTimer = [this, tick = 0]() mutable { interruptions_.preloaderActive = ++tick < holdTicks; };
    every(holdPeriodMs, firebaseTimer, holdTicks);
}

void Preloader::startFirebase() {
    // Unsubscribing first makes this a one-time step, so a repeated consent event does not start
    // push again.
    services_.bootUp().off(BootUp::CONSENT_ACQUIRE, this);
    services_.startPush();
}

void Preloader::hideBar() {
    if (Node* bar = root_.find("bar_content"))
        bar->visible = false;
}

void Preloader::showBar() {
    Clip* bar = root_.findClip("bar_content");
    if (!bar)
        return;
    bar->visible = true;
    bar->gotoAndStop(loadingFrame);
    dictionary_.locText(bar->textField("loading"), IDS_TR_LOADING, {.maxLine = 1, .toCase = CaseMode::caseUp});
    dictionary_.locText(bar->textField("wait"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
    // Draws the present count, since progress may have been made before the bar was shown.
    drawProgress();
}

void Preloader::progressing() {
    // Frames before initialisation are not counted, so the bar stays empty until then.
    if (!services_.bootUp().isInit())
        return;
    services_.vanTrel().initByEvent();
    if (++frameLoaded_ >= totalFrameToLoad) {
        // The count stops exactly at totalFrameToLoad, which keeps the text at 100% and the scale
        // at 1.
        root_.off(events::EnterFrame, this);
        intervalWaitLoadGame_ = every(endCheckPeriodMs, [this] { doLoadGame(); });
    }
    drawProgress();
}

void Preloader::drawProgress() {
    // Multiplying before the integer division keeps the fraction: half the frames give 50, where
    // dividing first would give 0.
    const int percent = 100 * frameLoaded_ / totalFrameToLoad;
    bar_content().textField("Loader_txt").text = frameLoaded_ == 0 ? "" : std::to_string(percent) + "%";
    bar_content().child("loadbar.bar").scaleX = static_cast<double>(frameLoaded_) / totalFrameToLoad;
}

void Preloader::doLoadGame() {
    // Returning leaves the interval running, so a refused check is repeated a second later.
    if (!interstitialSkip_ || leaveui_.resumeOn() || leaveui_.backgroundMode())
        return;
    interruptions_.preloaderActive = false;
    cancel(intervalWaitLoadGame_);
    root_.play();
}

} // namespace tw

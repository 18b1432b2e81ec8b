/*
 * Sets up the start page on each visit and leaves it for the recipe choice when play is pressed.
 * enter holds the root on its frame, wires the buttons, may offer a rating and asks for the music;
 * a press then goes through the ad gate, whose callback moves the root on. The count of visits
 * lasts from one enter to the next and helps to decide whether the rate button shows.
 */
#include "shell/StartPage.h"

#include "localisation/LocalizationGAMETITLE.h"
#include "services/Services.h"
#include "shell/AdGate.h"
#include "shell/LabelClips.h"
#include "shell/Pages.h"
#include "shell/RateBoxExample.h"
#include "shell/SoundServices.h"

namespace tw {
namespace {

constexpr Point musicTogglePlace{1220, 50};

} // namespace

StartPage::StartPage(Clip& root, Services& services, LocalizationGAMETITLE& dictionary, SoundServices& sound,
                     AdGate& adGate, RateBoxExample* rateBox)
    : Actor(root.stage()), root_(root), services_(services), dictionary_(dictionary), sound_(sound), adGate_(adGate),
      rateBox_(rateBox) {}

void StartPage::enter() {
    root_.stop();
    root_.clip("languageHolder").addChild(dictionary_.mcComboBox());
    services_.bootUp().addConfigBtn(root_.clip("privacyTxtMc_42"));
    Clip& rateUs = root_.clip("rateus_btn");
    makeRateUsBtn(rateUs);

    ++countPlay_;
    if (rateBox_) {
        offerRating();
        // Only a player who has come back from a cake is offered the button.
        rateUs.visible = countPlay_ > 1 && !rateBox_->didRateCurrentVersion();
    }

    Clip& play = root_.clip("play_btn");
    makeLabelClip(play, Label::play, dictionary_, root_);
    play.on(events::Down, this, &StartPage::playfun);

    sound_.startMusicOnce();
    sound_.wireToggles();
    root_.child("mute_mc").moveTo(musicTogglePlace);
}

void StartPage::makeRateUsBtn(Clip& button) {
    button.buttonMode = true;
    dictionary_.locText(button.textField("txt"), IDS_TR_RATE_US, {.maxLine = 2, .toCase = CaseMode::caseUp});
    // Without a rate box the button keeps its label but gets no listener, and enter leaves its
    // visibility alone.
    if (!rateBox_)
        return;
    button.on(events::Click, rateBox_, &RateBoxExample::showRatingDialog);
    // The button owns these listeners, so they end with it and cannot reach a button that has
    // gone.
    for (const EventType type : {RateBoxExample::DID_RATE, RateBoxExample::REVIEW_LIMIT_REACHED})
        rateBox_->on(type, &button, "hide", [&button] { button.visible = false; });
}

void StartPage::offerRating() {
    if (rateBox_->areRatingConditionsMet() && !rateBox_->didRateCurrentVersion())
        rateBox_->showRatingDialog();
    // The event is counted after the check, so this visit's own event is not yet in when the
    // conditions are tested.
    rateBox_->incrementEventCounter();
}

void StartPage::playfun() {
    // A press while the gate is still waiting is dropped, so it does not ask for a second
    // interstitial.
    if (!adGate_.isWaiting())
        adGate_.showInterstitial([this] { playHd(); });
}

void StartPage::playHd() {
    root_.gotoAndStop(pages::recipeSelect);
}

} // namespace tw

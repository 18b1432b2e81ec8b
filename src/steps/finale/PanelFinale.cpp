/*
 * Plays the decorating phase as a chain in which each slide starts the next stage: the plate
 * grows, the category panel comes in, and its buttons are armed. A category press shows that
 * category's frame of the choice panel. A choice press then either changes the dish at once or
 * puts a decoration on the pointer, which changes the dish when it is released over the target.
 * Categories and choices count from 1, and a category's number is also its frame on `panel1`. When
 * decorating ends, whatever is in hand or still sliding is stopped before the panels leave.
 */
#include "steps/finale/PanelFinale.h"

#include "stage/Transitions.h"
#include "steps/Numbered.h"

#include <utility>

namespace tw {
namespace {

constexpr double entranceDelay = 500;
constexpr double slideSeconds = 1;
constexpr double categoryPanelAwayX = -380;
constexpr Point soundToggleHome{1123, 50};
constexpr Point musicToggleHome{1220, 50};

} // namespace

PanelFinale::PanelFinale(const StepContext& context, DecoratingRow decorating, FinaleRow finale)
    : FinaleStep(context, std::move(finale)), row_(std::move(decorating)) {
    if (row_.choicePanel.idleFrame != 0)
        clip("panel1").gotoAndStop(row_.choicePanel.idleFrame);
    for (const std::string& slot : row_.blanked)
        clip(slot).gotoAndStop(row_.blankFrame);
    // The clip of category n lands at index n - 1. With no name given the list stays empty, which
    // is how dragFunc knows that a choice needs no drag.
    for (std::size_t category = 1; !row_.decorations.empty() && category <= row_.slots.size(); ++category)
        decorations_.emplace_back(clip(row_.decorations + std::to_string(category)));
    root().makeLabel(clip(row_.doneButton), Label::done);

    Node& plate = child("plate");
    // The scene's scale must be read before it is set to 0, because strfun grows the plate back to
    // it.
    plateDesignScale_ = {.scaleX = plate.scaleX, .scaleY = plate.scaleY};
    plate.setScale(0);
    after(entranceDelay, [this] { strfun(); });
}

void PanelFinale::strfun() {
    if (!row_.flavourSlot.empty())
        clip(row_.flavourSlot).gotoAndStop(root().state().emoji1);
    armDone(child(row_.doneButton));
    tween(child("plate"), slideSeconds, plateDesignScale_, [this] {
        if (decorating())
            plateArrived();
    });
}

void PanelFinale::plateArrived() {
    const RootButtonPlaces& places = row_.rootButtons;
    if (places.more)
        root().more_btn().moveTo(*places.more);
    if (places.sound)
        root().sound_mc().moveTo(*places.sound);
    if (places.music)
        root().mute_mc().moveTo(*places.music);
    tween(child("panel"), slideSeconds, towards(row_.categoryPanelTo), [this] { startf(); });
}

void PanelFinale::startf() {
    armNumbered(*this, clip("panel"), "c", [this](int category) { clickFunc1(category); });
}

void PanelFinale::clickFunc1(int category) {
    playSound(row_.pickSound);
    const ChoicePanelRow& panel = row_.choicePanel;
    // Records the new category and learns whether it is the first in one go, as the old value is 0
    // only before any pick.
    const bool firstPick = std::exchange(pickedCategory_, category) == 0;
    // With frame 2 on show, a tap on 3 sends the panel out; a tap on 4 meanwhile only changes
    // pickedCategory_, so showChoices brings it back on frame 4. A tap on the category already on
    // show moves nothing when the panel has a place to go out to.
    if (!panel.out || (firstPick && panel.firstPickAtOnce))
        showChoices();
    // A child who taps one category after another must not keep the panel away: it returns with the last one.
    else if (clip("panel1").currentFrame() != category && !std::exchange(choicesLeaving_, true))
        tween(child("panel1"), panel.seconds, towards(*panel.out), [this] { showChoices(); });
}

void PanelFinale::showChoices() {
    Clip& panel = clip("panel1");
    // From here on another category may send the panel out again, even while it is still coming
    // in.
    choicesLeaving_ = false;
    panel.gotoAndStop(pickedCategory_);
    tween(panel, row_.choicePanel.seconds, towards(row_.choicePanel.in));
    // The search sees the children that the panel has at this moment, so the frame has to be set
    // first.
    armNumbered(*this, panel, "c", [this](int choice) { dragFunc(choice); });
}

void PanelFinale::dragFunc(int choice) {
    playSound(row_.pickSound);
    // The frame on show tells which category the choice belongs to. pickedCategory_ may already
    // name the next one while the panel is on its way out.
    const int category = clip("panel1").currentFrame();
    if (decorations_.empty()) {
        setSlots(category, choice);
        offerDone();
        return;
    }
    // A decoration still in hand from an earlier press stays visible where it is, but no longer
    // follows the pointer or answers a release.
    abandonDecoration();
    Clip& decoration = *decorations_.at(category - 1);
    inHand_ = decoration;
    root().cont_mc().addChild(decoration);
    decoration.clip("c").gotoAndStop(choice);
    // abandonDecoration turned input off, so a decoration that is picked again needs it back.
    decoration.visible = decoration.takesInput = true;
    stage().startDrag(decoration);
    decoration.on(events::Up, this, "upfunction", [this, &decoration, category] { upfunction(decoration, category); });
}

void PanelFinale::upfunction(Clip& decoration, int category) {
    // A miss does not stop the drag or remove the listener, so the next release is tested again.
    if (decoration.overlaps(child(row_.dropTarget))) {
        playSound(row_.dropSound);
        abandonDecoration();
        decoration.visible = false;
        setSlots(category, decoration.clip("c").currentFrame());
    }
    // Reached after a miss too, so the first release already brings in the done button.
    offerDone();
}

void PanelFinale::setSlots(int category, int choice) {
    // With firstChoiceFrame 7, choice 3 shows frame 7 + 3 - 1 = 9. A category without an entry in
    // `slots` makes at() throw.
    for (const std::string& slot : row_.slots.at(category - 1))
        clip(slot).gotoAndStop(row_.firstChoiceFrame + choice - 1);
}

void PanelFinale::offerDone() {
    tween(child(row_.doneButton), slideSeconds, towards(row_.doneTo));
}

void PanelFinale::abandonDecoration() {
    // Emptying inHand_ in the same step makes a repeated call do nothing, and with nothing in hand
    // no drag is stopped.
    if (const Ref<Clip> decoration = std::exchange(inHand_, {})) {
        stage().stopDrag();
        decoration->off(events::Up, this);
        decoration->takesInput = false;
    }
}

void PanelFinale::decorated() {
    abandonDecoration();
    for (const char* panel : {"panel", "panel1"}) {
        disarmNumbered(*this, clip(panel), "c");
        // A slide still under way has to go before the exit slides start: a panel1 on its way out
        // would otherwise end in showChoices, which arms it and brings it back.
        stage().cancelTweensOf(child(panel));
    }
    tween(child(row_.doneButton), slideSeconds, row_.doneAway);
    tween(child("panel"), slideSeconds, {.x = categoryPanelAwayX});
    tween(child("panel1"), slideSeconds, row_.choicePanel.away);
}

void PanelFinale::againFun1() {
    // Goes home only if the row has a place for it, since plateArrived leaves it alone otherwise.
    // The same holds for the music button.
    if (row_.rootButtons.sound)
        root().sound_mc().moveTo(soundToggleHome);
    if (row_.rootButtons.music)
        root().mute_mc().moveTo(musicToggleHome);
    FinaleStep::againFun1();
}

} // namespace tw

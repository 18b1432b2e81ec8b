/*
 * Runs the carrot harvest as a loop over the garden items, one carrot per round. A press on the
 * spade carries it to the current carrot and starts that carrot's clip, whose cues then drive the
 * rest: its stops wait for strokes, and a later frame hands the loose carrot over to be carried to
 * the basket. Each landing in the basket either starts the next round or reports the harvest as
 * done. The current carrot is known only by `orderstr_`, which advances after the landing, so the
 * cues of all the carrots can share the same two hooks.
 */
#include "recipes/mirelo11/CarrotBed.h"

#include "steps/Stroke.h"

namespace tw::mirelo11 {
namespace {

constexpr Hook carrotIsOut{"autommitemfun1"};

constexpr Point spadePlace{397, 326};
constexpr Point handOffset{0, -50};
constexpr double basketY = 747.1;
constexpr double basketSeconds = 0.5;

std::string gardenItem(int number) {
    return "dragbg.item" + std::to_string(number);
}

} // namespace

void CarrotBed::begin(Callback onHarvested) {
    using namespace cue;
    onHarvested_ = std::move(onHarvested);
    step_.on(swipefun, [this] { awaitSwipe(); });
    step_.on(carrotIsOut, [this] { autommitemfun1(); });
    const std::vector<Cue> digging{{41, stepChild("dragbg.objjj", {shown, placedAt(spadePlace)})},
                                   {{2, 21, 41}, stop, swipefun},
                                   {43, carrotIsOut},
                                   {44, stop}};
    // Each stroke plays the carrot on from stop 2 to 21, then to 41, where the spade is back in
    // its place, and at last through 43, which raises `carrotIsOut`.
    for (int number = firstCarrot; number <= lastCarrot; ++number)
        step_.attach(gardenItem(number), digging);
    netfunction();
}

Clip& CarrotBed::carrot() const {
    return step_.clip(gardenItem(orderstr_));
}

void CarrotBed::netfunction() {
    Clip& spade = step_.clip("dragbg.objjj");
    pointAbove(spade);
    step_.armPress(spade, [this, &spade] {
        step_.playSound("click");
        carry(spade, carrot(), [this] { cue::playNext(step_, carrot()); });
    });
}

void CarrotBed::awaitSwipe() {
    const auto dig = [this] {
        cue::playNext(step_, carrot());
        step_.playSound("dsound");
    };
    awaitStroke(step_, step_.child("dragbg"), {.completed = dig});
}

void CarrotBed::autommitemfun1() {
    Clip& basket = step_.clip("dragbg.buget");
    carry(step_.clip("dragbg.itemm1"), basket, [this] { carrotInBasket(); });
    // The basket slides in once, with carrot 4, and stays for 5 and 6.
    if (orderstr_ != firstCarrot)
        return;
    step_.tween(basket, basketSeconds, {.y = basketY}, [this, &basket] {
        // A quick player has dropped the carrot by now, and the hand is on the spade.
        if (orderstr_ == firstCarrot)
            pointAbove(basket);
    });
}

void CarrotBed::carrotInBasket() {
    step_.clip("dragbg.buget").nextFrame();
    if (orderstr_ == lastCarrot) {
        onHarvested_();
        return;
    }
    ++orderstr_;
    netfunction();
}

void CarrotBed::carry(Clip& piece, Clip& target, Callback onLanding) {
    pointAbove(target);
    step_.carryTo(piece, target, [this, onLanding = std::move(onLanding)] {
        // The hand is hidden before `onLanding` runs, since that call can lead to `netfunction`,
        // which shows the hand again over the spade.
        step_.child("dragbg.hand_mc").visible = false;
        onLanding();
    });
}

void CarrotBed::pointAbove(const Node& node) {
    Node& hand = step_.child("dragbg.hand_mc");
    hand.visible = true;
    hand.moveTo(node.position() + handOffset);
    hand.toFront();
}

} // namespace tw::mirelo11

/*
 * Takes one item through its turn, from offer to return. begin leads to startfun, which arms the
 * choices; a press enters itemfun1, which opens the item, starts its action at once or puts it in
 * hand until the drop. A miss that returns goes through dragfun and repeatfun to a new offer,
 * while putBack and repeatfun1 end the turn and call done_. select keeps use_, item_ and the
 * step's style in agreement, and state_ tells a returning piece whether another choice has been
 * taken meanwhile.
 */
#include "steps/kit/Turn.h"

#include "stage/Transitions.h"
#include "steps/Numbered.h"
#include "steps/kit/Moves.h"

namespace tw::kit {
namespace {

constexpr double returnSeconds = 1;
constexpr int closedFrame = 1;
constexpr int openedFrame = 2;

} // namespace

std::optional<int> itemNumber(const Node& node) {
    return numberOf(node, "item");
}

Turn::Turn(BowlStep& step, std::span<const Use> choices, std::optional<Spot> hand, Done done)
    : Actor(step.stage()), step_(step), choices_(choices), hand_(std::move(hand)), done_(std::move(done)) {}

void Turn::begin() {
    select(choices_.front());
    step_.setTurn(this);
    if (step_.style().itemsEnter && !item().visible && choices_.size() == 1)
        step_.run(enter(use_->item_), [this] { startfun(); });
    else
        startfun();
}

// The style is restored before the use's own changes go on, so nothing set for another choice or
// an earlier attempt carries over.
void Turn::select(const Use& use) {
    use_ = &use;
    step_.restoreStyle();
    for (const auto& change : use.changes_)
        change(step_.style());
    item_ = step_.part(use.item_);
}

void Turn::startfun() {
    select(*use_);
    state_ = State::offered;
    armChoices();
    if (const Style& style = step_.style(); style.offer.pulse)
        pulse_.start(item(), *style.offer.pulse, style.offer.pulsesBothWays, style.offer.pulseScale);
    pointAtOffer();
}

void Turn::armChoices() {
    for (const Use& choice : choices_) {
        Clip& offered = step_.part(choice.item_);
        // A piece still flying back cannot be pressed. Among several choices a hidden one is
        // passed over, but a lone item is armed even when hidden.
        if (!flying_.contains(&choice) && (offered.visible || choices_.size() == 1))
            step_.armPress(offered, [this, &choice] { itemfun1(choice); });
    }
}

void Turn::pointAtOffer() {
    if (state_ == State::offered)
        step_.pointTo(hand_ ? hand_ : step_.style().offer.hand);
}

void Turn::itemfun1(const Use& use) {
    for (const Use& choice : choices_)
        step_.disarmPress(step_.part(choice.item_));
    pulse_.stop();
    select(use);
    // Both a miss and the final return fly to this point, so it is read before the item is picked
    // up.
    pickUpPoint_ = item().position();
    step_.str = itemNumber(item()).value_or(step_.str);
    step_.run(use.pressed_);

    if (step_.style().press.opensFirst && item().currentFrame() == closedFrame) {
        open();
    } else if (use.action_.startsAtPress()) {
        act();
    } else {
        state_ = State::inHand;
        pickUp();
        const auto dropped = [this] {
            step_.run(use_->dropped_);
            act();
        };
        step_.awaitDrop(dropped, step_.style().drop.missReturn ? Done([this] { dragfun(); }) : Done());
    }
}

void Turn::open() {
    step_.playSound("bottleopen");
    // Once the item is off frame 1, the next press gets past the opening test in itemfun1.
    item().gotoAndStop(openedFrame);
    startfun();
}

void Turn::act() {
    state_ = State::inAction;
    step_.run(use_->action_);
}

void Turn::armAgain() {
    step_.armPress(item(), [this] { itemfun1(*use_); });
}

void Turn::askAgain() {
    step_.pointTo(step_.style().offer.hand);
    armAgain();
}

void Turn::pickUp(bool hidesShadow) {
    const Style::Press& press = step_.style().press;
    step_.pointTo(press.hand);
    step_.playSound(press.sound);
    if (press.heldFrame != 0)
        item().gotoAndStop(press.heldFrame);
    if (press.proxy ? press.proxy->hidesShadow : hidesShadow)
        showShadow(false);
    if (!press.proxy) {
        step_.carry(item());
        return;
    }
    Clip& proxy = step_.part(press.proxy->clip);
    press.proxy->item(step_, item());
    press.proxy->look(step_, proxy);
    step_.carry(proxy);
}

void Turn::dragfun() {
    state_ = State::missed;
    // Entered before arming, so that the other choices can be pressed during the flight but this
    // one cannot.
    flying_.insert(use_);
    armChoices();
    if (step_.style().drop.closesAtMiss)
        item().gotoAndStop(closedFrame);
    Clip& piece = *step_.dummy_mc;
    tween(piece, step_.style().drop.missSeconds, towards(pickUpPoint_),
          [this, missed = use_, &piece] { repeatfun(*missed, piece); });
}

void Turn::repeatfun(const Use& missed, Clip& piece) {
    flying_.erase(&missed);
    const Use& latest = *use_;
    // Example: A is missed, and B is picked up while A flies. B is then in hand, so A is put back
    // under its own style and B is selected again. Had B been missed too, this would be false and
    // a new offer would start.
    const bool anotherIsTaken = &latest != &missed && state_ != State::missed && state_ != State::offered;
    if (&latest != &missed)
        select(missed);
    piece.visible = false;
    item().visible = true;
    if (!anotherIsTaken)
        item().toFront();
    if (step_.style().press.heldFrame != 0)
        item().gotoAndStop(closedFrame);
    if (step_.style().drop.shadowAfterMiss)
        showShadow(true);
    step_.run(use_->missed_);
    if (anotherIsTaken)
        select(latest);
    else
        startfun();
}

void Turn::putBack() {
    state_ = State::returning;
    step_.face(step_.style().faces.segmentEnd);
    const Style::Return& back = step_.style().back;
    if (!back.item) {
        repeatfun1();
        return;
    }
    item().rotation = 0;
    if (back.usedFrame != 0)
        item().gotoAndStop(back.usedFrame);
    if (back.from)
        item().moveTo(step_.locate(*back.from));
    item().visible = true;
    item().toFront();
    tween(item(), returnSeconds, towards(pickUpPoint_), [this] { repeatfun1(); });
}

void Turn::repeatfun1() {
    step_.face(step_.style().faces.afterItem);
    if (step_.style().back.shadowAfterUse)
        showShadow(true);
    // The shadow's name comes from the style, so it is shown before the restore. The turn is
    // cleared before done_, so that whatever done_ starts finds none set.
    step_.setTurn(nullptr);
    step_.restoreStyle();
    done_();
}

void Turn::showShadow(bool shown) {
    std::string name = step_.style().press.shadow;
    if (name.empty())
        return;
    // For item number 3, "shadow#" becomes "shadow3"; an item without a number counts as 1.
    if (const std::size_t mark = name.find('#'); mark != std::string::npos)
        name.replace(mark, 1, std::to_string(itemNumber(item()).value_or(1)));
    Node* own = item().find(name);
    if (Node* shadow = own ? own : step_.find(name))
        shadow->visible = shown;
}

} // namespace tw::kit

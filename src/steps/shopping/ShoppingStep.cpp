/*
 * Leads the player through the list: the entries pop in, the store is armed, and each press is
 * either claimed by the list or answered with a shake. A right item flies to the basket and is
 * counted, and the count decides whether to wait for more, turn the page or end. A page turn goes
 * back through `delay`, so the store is armed and unblocked again only once the new entries have
 * grown.
 */
#include "steps/shopping/ShoppingStep.h"

#include "stage/Transitions.h"
#include "steps/Numbered.h"

#include <cmath>

namespace tw {
namespace {

constexpr std::string_view itemPrefix = "it";
constexpr double entranceDelay = 10;
constexpr double entranceSeconds = 0.5;
constexpr double flySeconds = 1;
constexpr Point firstGoodShift{50, 0};

} // namespace

// `row_` must stay declared before `list_`, which is built from `row_.list` after `row` has been
// moved from.
ShoppingStep::ShoppingStep(const StepContext& context, ShopRow row)
    : Step(context, row.scene), row_(std::move(row)), list_(clip("panel"), row_.list), shaker_(context.stage) {
    for (int good = 1; good <= list_.goods(); ++good)
        basketPicture(good).visible = false;
}

void ShoppingStep::start() {
    child("panel").alpha = 0;
    basket().alpha = 0;
    after(entranceDelay, [this] { delay1(); });
}

void ShoppingStep::delay1() {
    basket().alpha = 1;
    tween(basket(), entranceSeconds, towards(row_.basketPlace));
    tween(child("panel"), entranceSeconds, {.alpha = 1}, [this] { delay(); });
}

void ShoppingStep::delay() {
    list_.popIn([this] { startFun(); });
}

void ShoppingStep::startFun() {
    block(false);
    for (int number = 1; number <= row_.storeItems; ++number)
        armItem(storeItem(number));
}

Node& ShoppingStep::storeItem(int number) {
    return store().child(std::string(itemPrefix) + std::to_string(number));
}

void ShoppingStep::armItem(Node& item) {
    item.buttonMode = true;
    item.on(events::Down, this, "itemfun1", [this, &item] { itemfun1(item); });
}

void ShoppingStep::itemfun1(Node& item) {
    str = numberOf(item, itemPrefix).value();
    // Noted at the press, since the item itself moves off to the basket, and the first good's mark
    // plays only when it has landed there.
    lastPressed_ = {std::trunc(item.x), std::trunc(item.y)};
    // The list marks the good as taken right here, before the flight, so another item of its run
    // counts as wrong from now on.
    if (const auto good = list_.take(str)) {
        rightTap(item, *good);
        return;
    }
    playSound("noobj");
    shaker_.shake(item);
    playMark("wrong_mc");
}

void ShoppingStep::rightTap(Node& item, int good) {
    // The first good of the list lands a little to the right, and counts only then.
    if (good == 1) {
        fly(item, good, overBasket + firstGoodShift, flySeconds, [this] { countGood(); });
        return;
    }
    fly(item, good, overBasket, flySeconds);
    // Counted at takeoff, while the item is still in the air. The landing ticks an entry of the
    // page then on show, so the flight has to end before the page turns: 1 second against the
    // default `pageDelay` of 2000 ms.
    countGood();
}

void ShoppingStep::fly(Node& flyer, int good, Point offset, double seconds, Callback onLanding) {
    const Point to = basket().position() + offset;
    flyer.toFront();
    const auto land = [this, &flyer, good, onLanding = std::move(onLanding)] {
        // A step with a second scene may have left the shop meanwhile.
        if (!contains(flyer))
            return;
        flyer.visible = false;
        basketPicture(good).visible = true;
        list_.tickOff(good);
        if (onLanding)
            onLanding();
    };
    tween(flyer, seconds, towards(to, Ease::CubicInOut), land);
}

void ShoppingStep::yesfun() {
    playSound("yesobj");
    playMark("yes_mc");
}

void ShoppingStep::playMark(std::string_view markName) {
    Clip& mark = store().clip(markName);
    mark.toFront();
    mark.moveTo(markPlace());
    mark.gotoAndPlay(2);
}

void ShoppingStep::countGood() {
    yesfun();
    ++count;
    nextfun();
}

void ShoppingStep::nextfun() {
    // The end must be tested first: the last good also completes its page, and the other branch
    // would turn to a page that does not exist.
    if (count == list_.goods())
        listDone();
    else if (list_.completesPage(count))
        changePage();
}

void ShoppingStep::changePage() {
    // Stays blocked through the wait and the pop-in, until `startFun` lifts it.
    block(true);
    after(row_.pageDelay, [this] { turnPage(); });
}

void ShoppingStep::turnPage() {
    list_.turnPage();
    delay();
}

void ShoppingStep::listDone() {
    block(true);
    finish(row_.advanceDelay);
}

} // namespace tw

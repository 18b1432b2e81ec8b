/*
 * Runs a shop whose list has two pages. The basket slides in, each right tap sends its item to the
 * basket and counts it at once, and the list is done when the count equals its goods. A full page
 * changes the page one time only, and the flag set there makes a later startFun just lift the
 * block.
 */
#include "steps/shopping/TwoListShop.h"

#include "stage/Transitions.h"

#include <utility>

namespace tw {
namespace {

constexpr double entranceDelay = 500;
constexpr double entranceSeconds = 2;
constexpr double flySeconds = 1;

ShopRow withTwoLists(ShopRow row) {
    row.list.picture = "item";
    row.list.tick = "yes_mcc";
    row.list.popInWait = 500;
    row.pageDelay = 1000;
    return row;
}

} // namespace

TwoListShop::TwoListShop(const StepContext& context, ShopRow row, Manners manners)
    : ShoppingStep(context, withTwoLists(std::move(row))), manners_(std::move(manners)) {}

void TwoListShop::start() {
    after(entranceDelay, [this] { tween(basket(), entranceSeconds, towards(row().basketPlace), [this] { delay(); }); });
}

void TwoListShop::startFun() {
    // The store stays armed through the page change.
    if (pageChanged_)
        block(false);
    else
        ShoppingStep::startFun();
}

void TwoListShop::itemfun1(Node& item) {
    playSound(manners_.pressSound);
    ShoppingStep::itemfun1(item);
    if (count == list().goods())
        listDone();
}

void TwoListShop::rightTap(Node& item, int good) {
    for (int number = list().good(good).first; number <= list().good(good).last; ++number)
        storeItem(number).buttonMode = false;
    // Only goods of page 1 bring a callback to nextfun, so those of page 2 ask for no page change.
    fly(item, good, overBasket, flySeconds, list().pageOf(good) == 1 ? Callback([this] { nextfun(); }) : Callback());
    yesfun();
    ++count;
}

void TwoListShop::nextfun() {
    // Quick taps can raise the count to 4 while items still fly. Several landings then find the
    // page full, and the exchange lets just the first one change it.
    if (list().completesPage(count) && !std::exchange(pageChanged_, true))
        changePage();
}

void TwoListShop::listDone() {
    for (int number = 1; number <= row().storeItems; ++number)
        storeItem(number).off(events::Down, this);
    // The advance raises `lev` by one.
    if (manners_.nextStep != 0)
        root().state().lev = manners_.nextStep - 1;
    finish(row().advanceDelay);
}

} // namespace tw

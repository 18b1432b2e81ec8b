/*
 * Runs a shopping step in a kitchen where some goods lie open and others wait in a fridge and a
 * box. The constructor wires both containers, and opening one raises a hook that arms the goods
 * inside it. A rightly tapped good vanishes from its place while a copy of its picture flies off
 * and is counted. The base class keeps the list, and its third page brings in the frame with the
 * box.
 */
#include "recipes/cake/KitchenSearch.h"

#include "artwork/Artwork.h"
#include "steps/Numbered.h"

#include <array>

namespace tw::cake {
namespace {

constexpr Hook fridgeOpened{"fridgeOpened"};
constexpr Hook boxOpened{"boxOpened"};

constexpr double entranceDelay = 10;
constexpr double fadeSeconds = 0.5;
constexpr double flySeconds = 0.5;
constexpr int lastPage = 3;
constexpr int frameWithBox = 2;
constexpr Point handAtBox{703.9, 555.85};

/// Where each good's picture sets out for the basket.
constexpr std::array<Point, 13> flyStarts{{{185, 424},
                                           {114, 332},
                                           {133, 225},
                                           {1033, 275},
                                           {1046, 392},
                                           {713, 386},
                                           {933, 389},
                                           {817, 452},
                                           {937, 272},
                                           {442, 374},
                                           {825, 207},
                                           {713, 282},
                                           {607, 506}}};

// The three pages hold 5, 4 and 4 ranges, thirteen in all, matching the thirteen places in
// flyStarts; lastPage must match the number of pages.
ShopRow kitchenRow(const std::string& scene) {
    return {.scene = scene,
            .list = {.pages = {{{1, 7}, {8, 14}, {15, 26}, {27, 34}, {35, 36}},
                               {{37, 38}, {39, 40}, {41, 41}, {42, 43}},
                               {{44, 61}, {62, 63}, {64, 69}, {70, 70}}},
                     .laterPagesOnlyWiden = true},
            .store = "",
            .basket = "buget",
            .advanceDelay = 3000};
}

} // namespace

KitchenSearch::KitchenSearch(const StepContext& context, const std::string& scene)
    : ShoppingStep(context, kitchenRow(scene)) {
    using namespace cue;
    hideHand();
    // The fridge can be shut and opened again; frame 2 raises fridgeOpened, which arms the goods
    // inside.
    attach("fridge",
           {{1, onPress("hit", {"OvenOpen", to(2)})}, {2, onPress("hit", {"OvenClose", to(1)}), fridgeOpened}});
    attach("box", {{1, onClick("bb", {ownChild("bb", hidden), to(2)})}, {2, "placeWafer", boxOpened}});
    on(fridgeOpened, [this] { armItems(clip("fridge")); });
    on(boxOpened, [this] {
        block(false);
        armItems(clip("box"));
    });
}

void KitchenSearch::start() {
    child("panel").alpha = 0;
    after(entranceDelay, [this] { tween(child("panel"), fadeSeconds, {.alpha = 1}, [this] { delay(); }); });
}

void KitchenSearch::startFun() {
    block(false);
    armItems(*this);
}

void KitchenSearch::armItems(Clip& holder) {
    // The holder is the step itself at the start, and later the fridge or the box, whose goods are
    // armed once they are on view.
    for (const auto& [number, item] : numberedChildren(holder, "it"))
        armItem(*item);
}

void KitchenSearch::itemfun1(Node& item) {
    hideHand();
    playSound("click");
    ShoppingStep::itemfun1(item);
}

void KitchenSearch::rightTap(Node& item, int good) {
    item.visible = false;
    Clip& additem = addChild(context().artwork.create(scene() + "/itema"));
    additem.takesInput = false;
    // Goods count from 1 and the array from 0: good 13 reads index 12. A number outside 1 to 13
    // makes at() throw.
    additem.moveTo(flyStarts.at(good - 1));
    additem.clip("item1").gotoAndStop(good);
    fly(additem, good, {}, flySeconds);
    countGood();
}

void KitchenSearch::turnPage() {
    // The base turns the page first, because the test below must see the new page.
    ShoppingStep::turnPage();
    if (list().page() == lastPage) {
        gotoAndStop(frameWithBox);
        pointAt(handAtBox);
    }
}

} // namespace tw::cake

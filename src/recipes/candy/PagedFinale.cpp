/*
 * Adds a page button and a substitute plate to the panel finale. Most overrides call the base
 * method and then bring in, arm or remove the button, while `showFinishedDish` replaces the base
 * behaviour altogether.
 */
#include "recipes/candy/PagedFinale.h"

namespace tw {
namespace {

constexpr double slideSeconds = 1;
constexpr Tween pageButtonIn{.x = 135, .y = 684};
constexpr Tween pageButtonAway{.y = 1685};
constexpr Point finishedPlateAt{609.75, 430.2};
constexpr double finishedPlateGrowth = 0.08;

} // namespace

PagedFinale::PagedFinale(const StepContext& context, DecoratingRow decorating, FinaleRow finale)
    : PanelFinale(context, std::move(decorating), std::move(finale)) {
    child("pl").visible = false;
}

void PagedFinale::strfun() {
    PanelFinale::strfun();
    armPress(child("changepanel"), [this] { turnPage(); });
}

void PagedFinale::plateArrived() {
    // The crockery comes in with the plate, and then leaves it so as not to be eaten.
    child("plate.pl").visible = false;
    // Hidden since the constructor, this stands in for `plate.pl`, which was hidden just before.
    child("pl").visible = true;
    PanelFinale::plateArrived();
    tween(child("changepanel"), slideSeconds, pageButtonIn);
}

void PagedFinale::turnPage() {
    // Page 1 leads to 2 and 2 back to 1; panel and button share the frame number.
    const int page = clip("panel").currentFrame() == 1 ? 2 : 1;
    clip("panel").gotoAndStop(page);
    clip("changepanel").gotoAndStop(page);
    startf();
    // Armed anew after each turn, so the button can be pressed again.
    armPress(child("changepanel"), [this] { turnPage(); });
}

void PagedFinale::decorated() {
    PanelFinale::decorated();
    disarmPress(child("changepanel"));
    tween(child("changepanel"), slideSeconds, pageButtonAway);
}

void PagedFinale::showFinishedDish() {
    child("plate").visible = false;
    Node& copy = child("plate1");
    copy.moveTo(finishedPlateAt);
    // The growth is added, not multiplied: a scale of 0.5 becomes 0.58.
    tween(copy, slideSeconds,
          {.scaleX = copy.scaleX + finishedPlateGrowth, .scaleY = copy.scaleY + finishedPlateGrowth, .alpha = 1});
}

} // namespace tw

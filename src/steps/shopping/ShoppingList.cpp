/*
 * Flattens the pages into one run of numbered goods and keeps the panel in step with it. A page is
 * shown with its entries at zero scale, then they grow back one by one to the sizes read at
 * construction. Taking a good and ticking it off are separate calls, so a good can be claimed
 * before its picture is dimmed.
 */
#include "steps/shopping/ShoppingList.h"

#include <algorithm>

namespace tw {
namespace {

constexpr double popSeconds = 0.3;
constexpr double dimmedAlpha = 0.58;

std::string entryName(int number) {
    return "panel" + std::to_string(number);
}

} // namespace

ShoppingList::ShoppingList(Clip& panel, ListRow row) : Actor(panel.stage()), panel_(panel), row_(std::move(row)) {
    int page = 0;
    for (const auto& goodsOfPage : row_.pages) {
        ++page;
        int place = 0;
        for (Good good : goodsOfPage) {
            ++place;
            // An entry of 0 falls back to the place on the page; `{32, 36, 4}` in third place
            // shows in `panel4` instead of `panel3`.
            good.entry = good.entry != 0 ? good.entry : place;
            goods_.push_back({good, page});
        }
    }
    // The sizes must be read before `showPage` sets the scales to 0, or the entries would have
    // nothing to grow back to.
    for (int number = 1; const Node* each = panel.find(entryName(number)); ++number)
        designScales_.push_back({.scaleX = each->scaleX, .scaleY = each->scaleY});
    showPage(1);
}

bool ShoppingList::completesPage(int count) const {
    // Counts the goods of earlier pages too: with pages of 4, 4 and 3 goods, page two is complete
    // at 8.
    return count == std::ranges::count_if(goods_, [this](const Listed& each) { return each.page <= page(); });
}

std::optional<int> ShoppingList::take(int storeItem) {
    for (int number = 1; number <= goods(); ++number) {
        Listed& each = goods_[number - 1];
        // A good can be taken once, so a second item from the same run finds no match.
        if (storeItem >= each.good.first && storeItem <= each.good.last && each.page == page() && !each.taken) {
            each.taken = true;
            return number;
        }
    }
    return std::nullopt;
}

void ShoppingList::tickOff(int number) {
    const Clip& shown = entry(good(number).entry);
    shown.child(row_.picture).alpha = dimmedAlpha;
    shown.child(row_.tick).alpha = 1;
}

void ShoppingList::popIn(Callback onComplete) {
    after(row_.popInWait, [this, onComplete = std::move(onComplete)] { grow(1, onComplete); });
}

Clip& ShoppingList::entry(int number) const {
    return panel_->clip(entryName(number));
}

void ShoppingList::showPage(int page) {
    panel_->gotoAndStop(page);
    for (int number = 1; Node* each = panel_->find(entryName(number)); ++number) {
        each->scaleX = 0;
        if (page == 1 || !row_.laterPagesOnlyWiden)
            each->scaleY = 0;
    }
    for (int number = 1; number <= goods(); ++number) {
        if (pageOf(number) != page)
            continue;
        Clip& shown = entry(good(number).entry);
        // An entry's frame is the good's number in the whole list: the first good of page two,
        // after four on page one, shows frame 5.
        shown.gotoAndStop(number);
        shown.child(row_.tick).alpha = 0;
    }
}

void ShoppingList::grow(int number, const Callback& onComplete) {
    if (number > entriesOnPage()) {
        onComplete();
        return;
    }
    // The callback is captured by value, because the reference may be gone when the tween ends.
    tween(entry(number), popSeconds, designScales_.at(number - 1),
          [this, number, onComplete] { grow(number + 1, onComplete); });
}

} // namespace tw

#include "crosspromo/RowScroller.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr int BTN_BORDER_OFFSET = 75;
constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
constexpr int rowsPerRecycling = 2;
constexpr int travelPerRecycling = rowsPerRecycling * RowScroller::BTN_H;
/// The down arrow goes this many rows before the list's end would be at the bottom.
constexpr double downArrowMargin = 1.2;

/// How far the rows reach beyond the screen, not counting the border.
int overhang(int rowCount) {
    return RowScroller::BTN_H * (rowCount - VISIBLE_BUTTONS_ON_SCREEN - 1);
}

} // namespace

bool RowScroller::showsUpArrow() const {
    return rowCount > VISIBLE_BUTTONS_ON_SCREEN && offset_ < topOffset;
}

bool RowScroller::showsDownArrow() const {
    return rowCount > VISIBLE_BUTTONS_ON_SCREEN &&
           offset_ > static_cast<int>(downArrowMargin * BTN_H - overhang(rowCount));
}

/// In steps of at most one row, so that the recycling keeps up with a fast fling.
void RowScroller::scrollBy(double distance) {
    const int direction = distance < 0 ? -1 : 1;
    const int units = static_cast<int>(std::abs(distance));
    for (int row = 0; row < units / BTN_H; ++row)
        move(direction * BTN_H);
    move(direction * (units % BTN_H));
}

void RowScroller::move(int distance) {
    offset_ -= distance;
    shift_ -= distance;
    const int bottomOffset = BTN_BORDER_OFFSET - overhang(rowCount);
    if (rowCount <= poolSize && shift_ < bottomOffset - BTN_H) {
        shift_ = bottomOffset - BTN_H;
        offset_ = bottomOffset;
    }
    if (shift_ < -travelPerRecycling) {
        if (top_ + poolSize >= rowCount) {
            shift_ = -travelPerRecycling;
            offset_ = std::max(offset_, bottomOffset);
        } else {
            shift_ += travelPerRecycling;
            for (int row = 0; row < rowsPerRecycling; ++row)
                onEntered_(++top_ + poolSize - 1);
        }
    }
    if (shift_ > travelPerRecycling) {
        if (top_ <= 0) {
            shift_ = travelPerRecycling;
            offset_ = topOffset;
        } else {
            shift_ -= travelPerRecycling;
            for (int row = 0; row < rowsPerRecycling; ++row)
                onEntered_(--top_);
        }
    }
}

} // namespace tw

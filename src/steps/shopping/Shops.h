#pragma once

#include "steps/StepList.h"
#include "steps/shopping/ShoppingStep.h"

namespace tw {

/// A recipe's shop in its list: `shop(row)`, or `shop<TwoListShop>(row, manners)`.
template <class Shop = ShoppingStep, class... Rows>
ListEntry shop(Rows... rows) {
    return placed<Shop>(StepRole::shop, std::move(rows)...);
}

} // namespace tw

#pragma once

#include "steps/StepList.h"
#include "steps/oven/OvenStep.h"

namespace tw {

/// A recipe's oven in its list.
template <class Oven = OvenStep, class... Rows>
ListEntry oven(Rows... rows) {
    return placed<Oven>(StepRole::oven, std::move(rows)...);
}

/// The frame scripts of the oven whose door opens to the side, of recipes 6, 9 and 10.
std::vector<Cue> sideDoorCues();

} // namespace tw

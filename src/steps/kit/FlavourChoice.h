#pragma once

#include "steps/kit/Beat.h"

namespace tw::kit {

struct Flavour {
    /// Where the flavour's stretch of the vessel's timeline begins.
    int vesselFrame = 1;
    Beat fill{};
};

/// The player picks a flavour on the `panel` (its children `c1`, `c2`...), which the root remembers, and fills the
/// vessel with it; then again, as often as they like. It is over when they press `next_bt`, which shows between fills.
struct FlavourChoice {
    Point panelShown{};
    Point panelAway{};
    std::vector<Flavour> flavours{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const;
};

} // namespace tw::kit

#pragma once

#include "steps/kit/DropIn.h"
#include "steps/kit/Style.h"

namespace tw::kit {

/// Puts a piece on the finger without a press, and waits until it is released over its next vessel. As a rule it
/// answers a hook: `.on(truefun, CarryOver{.into = "bowl1", .look = to(2)})`.
struct CarryOver {
    /// The vessel in use from now on, until the turn ends.
    Part into = "vessel";
    /// Done by the piece, to show what it now carries.
    Verb look{};
    Spot hand{0, -100};
    Part piece = "piece";
    /// In place of the style's, when given.
    std::vector<Part> dropTargets{};
    Part contact{};
    int face = 0;
    /// The piece is on the finger meanwhile, but the hint hand and the drop test wait for this; the hand then
    /// comes on top.
    Beat first{};
    /// The piece passes under the hint hand instead of over it.
    bool underHand = false;
    /// A miss sends the piece back to the item's place, and the item is offered again.
    bool missReturn = false;
    /// Runs at the drop.
    Beat then = DropIn{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return needsOf({first, then}); }
};

} // namespace tw::kit

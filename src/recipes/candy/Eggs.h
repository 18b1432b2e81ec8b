#pragma once

#include "steps/kit/BowlStep.h"

namespace tw::candy {

/// Two of the tray's three eggs: each is dragged to the bowl, is knocked, and waits there for the tap that opens it.
/// They are armed by `openfun`, so one may be taken while the tray still slides in.
struct Eggs {
    void run(kit::BowlStep& step, kit::Done done) const;
    Verb::Needs needs() const;
};

/// The egg tray takes the place of the dry goods. The blocker is not raised, so that tray and bowl stay above it.
kit::Beat bringTray();

/// The bowl's cue that the eggs' turn is near.
inline constexpr Hook openfun{"openfun"};

} // namespace tw::candy

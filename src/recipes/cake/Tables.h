#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the chocolate log, in play order.
namespace tw::cake {

/// The frames of the page's hint overlay.
enum Hint {
    holdMixer = 3,
    holdWhisk = 5,
    wipe = 7,
    holdCreamMixer = 8,
    fan = 9,
    tapGlaze = 10,
    holdBag = 11,
    tapAgain = 12,
};

/// Something must be replaced, so the spare may be taken. In the cupboard step: the second cupboard is open.
inline constexpr Flag gap11{"gap11"};

/// What all of the recipe's steps share.
kit::Style recipeStyle();
/// The used item fades, and the next slides in.
kit::Beat nextItem(int used, Point to);

kit::BowlTable linedTray();
kit::BowlTable butterAndSugar();
kit::BowlTable eggsFromTheCupboard();
kit::BowlTable brokenBeater();
kit::BowlTable sifting();
kit::BowlTable intoTheTray();
kit::BowlTable cooling();
kit::BowlTable creamCheese();
kit::BowlTable flatBattery();
kit::BowlTable vanillaCream();
kit::BowlTable pipeAndRoll();

} // namespace tw::cake

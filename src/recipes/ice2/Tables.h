#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the unicorn cake, in play order.
namespace tw::ice2 {

/// The frames of the page's hint overlay, after those of the tilt and the shake.
enum Hint {
    whiskHint = 3,
    mixerHint = 4,
    spatulaHint = 5,
    spoonHint = 6,
    pipingHint = 7,
    coatHint = 8,
    rollingPinHint = 9,
    cutterHint = 10,
    pinkBrushHint = 11,
    brownBrushHint = 12,
    goldBrushHint = 13,
    hornHint = 14,
};

/// What all of the recipe's steps share.
kit::Style recipeStyle();

kit::BowlTable dryMix();
kit::BowlTable separateEggs();
kit::BowlTable confettiBatter();
kit::BowlTable intoTheTin();
kit::BowlTable layers();
kit::BowlTable coat();
kit::BowlTable cutShapes();
kit::BowlTable paintFace();
kit::BowlTable twistHorn();
kit::BowlTable dressUnicorn();

} // namespace tw::ice2

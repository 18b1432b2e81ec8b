#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the unicorn cake, in play order.
namespace tw::ice2 {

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

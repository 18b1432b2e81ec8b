#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the honey layer cake, in play order.
namespace tw::mirelo {

/// What all of the recipe's steps share.
kit::Style recipeStyle();

kit::BowlTable honeyPan();
kit::BowlTable cutDough();
kit::BowlTable sugarAndSprinkles();
kit::BowlTable whipCream();
kit::BowlTable crispRounds();
kit::BowlTable stackLayers();
kit::BowlTable topCake();

} // namespace tw::mirelo

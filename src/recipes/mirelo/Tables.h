#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the honey layer cake, in play order.
namespace tw::mirelo {

/// The frames of the page's hint overlay, after those of the tilt and the shake.
enum Hint {
    spoonHint = 3,
    panWhiskHint = 4,
    spatulaHint = 5,
    whiskHint = 6,
    lowerCreamHint = 7,
    middleCreamHint = 9,
    honeyHint = 11,
};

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

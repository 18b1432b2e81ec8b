#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the candy drip cake, in play order.
namespace tw::candy {

/// The frames of `smile`, the hint clip that each step carries.
enum Hint { tilting = 2, mixing = 4, spreading = 5, frosting = 6, tappingEgg = 7 };

/// What all of the recipe's steps share.
kit::Style recipeStyle();

kit::BowlTable flourAndEggs();
kit::BowlTable milkAndOil();
kit::BowlTable twoFlavours();
kit::BowlTable intoTheTin();
kit::BowlTable layeredCake();

} // namespace tw::candy

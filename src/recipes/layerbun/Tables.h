#pragma once

#include "steps/kit/BowlStep.h"
#include "steps/oven/OvenStep.h"

// The steps of the strawberry cream cake and the chocolate birthday cake.
namespace tw::layerbun {

/// The frames of the page's hint overlay, after those of the tilt and the shake.
enum Hint { holdHint = 4, creamHint = 5, frostingHint = 6 };

/// What all steps of both recipes share.
kit::Style recipeStyle();

// In the bowl and into the tin.
kit::BowlTable plainBatter();
kit::BowlTable eggBatter();
kit::BowlTable intoTheTin();
kit::BowlTable buttercream();
kit::BowlTable chocolateSauce();

// On the cake stand.
kit::BowlTable twoCreamedLayers();
kit::BowlTable cakeAndJam();
kit::BowlTable frosting();
kit::BowlTable chocolatesAndSauce();

/// Recipe 4's oven and its bake, on which recipe 3 builds its two.
OvenRow ovenRow();
Bake bake();

} // namespace tw::layerbun

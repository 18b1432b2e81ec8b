#pragma once

#include "steps/kit/BowlStep.h"

// The bowl steps of the smiley-face cake, in play order.
namespace tw::mirelo8 {

/// The frames of the mascot `smile_mc`.
enum Face { calm = 1, waiting = 2, excited = 3, curious = 4, working = 5, watching = 8, delighted = 9 };

/// The frames of the page's hint overlay, after those of the tilt and the shake.
enum Hint {
    spoonHint = 3,
    rubHint = 4,
    mixerHint = 5,
    creamHint = 6,
    pipingHint = 7,
    glazeHint = 8,
    whiskHint = 9,
};

/// What all of the recipe's steps share.
kit::Style recipeStyle();

kit::BowlTable dryMix();
kit::BowlTable eggs();
kit::BowlTable standMixer();
kit::BowlTable intoTheTin();
kit::BowlTable spongeOntoStand();
kit::BowlTable creamAndLayer();
kit::BowlTable chilledGlaze();
kit::BowlTable pourGlaze();
kit::BowlTable cutRounds();
kit::BowlTable cutHearts();
kit::BowlTable pipeFace();

} // namespace tw::mirelo8

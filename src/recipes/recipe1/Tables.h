#pragma once

#include "steps/kit/Kit.h"

/// The steps of the microwave chocolate cake that are tables, and what they share.
namespace tw::recipe1 {

/// The frames of the page's hint overlay.
enum Hint { tiltHint = 1, panHint = 3, blowHint = 5, whiskHint, spoonHint, frostingHint, catchHint };

/// Milliseconds from a step's creation to its first offer, and from its last action to the advance.
inline constexpr double openingDelay = 100;
inline constexpr double advanceDelay = 1000;

/// The glows that mark what to touch next.
constexpr Glow glowOf(std::uint32_t colour) {
    return {.colour = Colour::rgb(colour), .blur = 5, .strength = 4};
}
inline constexpr Glow whiteGlow = glowOf(0xFFFFFF);
inline constexpr Glow greenGlow = glowOf(0x00FF00);
inline constexpr Glow cyanGlow = glowOf(0x00FFFF);

/// Items stand where the scene has them, pulse when their turn comes, and stay away once they are used.
kit::Style recipeStyle();
/// Lights the item up that stands on this shadow.
kit::Beat spotlight(kit::Part shadow);
/// Shows the arrow `here` over the dish to which the thing in hand is to go.
kit::Beat arrowOver(const kit::Part& dish);
kit::Beat noArrow();

kit::BowlTable meltChocolate();
kit::BowlTable whiskInFlour();
kit::BowlTable fillDishes();
kit::BowlTable smoothDishes();
kit::BowlTable dustDishes();
kit::BowlTable microwave();
kit::BowlTable creamLayers();
kit::BowlTable frosting();
kit::BowlTable frostAndSnow();

} // namespace tw::recipe1

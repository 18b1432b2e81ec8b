#pragma once

#include "steps/kit/Kit.h"
#include "steps/oven/OvenStep.h"

// What the two cream cheese cakes share: the carrot cake (recipe 11) and the lemon cheesecake (recipe 12).
namespace tw::creamcheese {

/// The frames on which steps keep the hidden hint overlay.
enum HintParking { leftWhereItIs = 0, parkedOn9 = 9, parkedOn12 = 12 };

/// Milliseconds for which a clip stands still before it asks for a swipe.
inline constexpr double swipePause = 1000;

/// A tool in the bowl, whose near wall `bowlFront` then stands before it.
kit::StirTool stirring(int hint, kit::StirBox box, std::string sound, int stopFrame);

/// An egg from the dish that is item 1.
kit::Use crackEgg();

/// The knife is dropped on the food, and each swipe makes one cut.
struct Cutting {
    /// How far above the knife the hint hand stands.
    double handAbove = 0;
    /// Where the cut clip waits.
    Cue::Frames stops;
    /// From this frame on all is cut.
    int cutThrough = 0;
};
kit::BowlTable cutWithKnife(const Cutting& cutting);

/// The oven of both, whose rack and button make no sound.
OvenRow quietOven(int bakedFrame);

} // namespace tw::creamcheese

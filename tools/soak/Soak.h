#pragma once

#include <cstdint>
#include <ostream>

namespace tw {

struct SoakResult {
    long events = 0;
    int failures = 0;
};

/// Plays a recipe from its first step to the start page, with a burst of the monkey in every step and the robot
/// finishing each. Odd seeds have sensors. It stops at a failure, which it reports with the way to replay it.
SoakResult soakRecipe(int recipe, std::uint64_t seed, std::ostream& report);

} // namespace tw

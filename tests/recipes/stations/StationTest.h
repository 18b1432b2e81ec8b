#pragma once

#include "support/RecipeSteps.h"
#include "support/StepBench.h"

namespace tw {

/// Plays the game's own shops, ovens and finales, with their scenes, by pointer.
class StationTest : public testing::Test, public StepBench {
protected:
    StationTest() { registerRecipes(registry); }
};

/// The same for each of several step classes.
class EachStationTest : public StationTest, public testing::WithParamInterface<std::string> {};

inline std::string stepTestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '.', '_');
    return name;
}

} // namespace tw

#pragma once

#include <string>
#include <vector>

namespace tw {

/// Has the robot play the steps, and writes one PNG of them: each at rest, in mid-action and finished. A single step
/// gets twelve pictures, several get a row of four each. Answers the problems that the robot met.
std::vector<std::string> writeContactSheet(const std::string& file, int recipe, const std::vector<int>& steps,
                                           bool accelerometer);

/// Has the robot play the finales of the recipes, and writes one PNG with a row for each: before the first bite, in
/// mid-bite, after the sixth bite and after the seventh. Answers the problems that the robot met.
std::vector<std::string> writeBiteSheet(const std::string& file, const std::vector<int>& recipes);

} // namespace tw

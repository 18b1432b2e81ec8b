#pragma once

#include <vector>

namespace tw {

/// Has the robot play the recipes in a real window, with sound and in real time, and prints what the whole process
/// costs. It needs a display; measure-window.sh gives it one.
void runWindowBenchmark(const std::vector<int>& recipes);

} // namespace tw

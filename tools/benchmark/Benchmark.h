#pragma once

#include <vector>

namespace tw {

struct BenchmarkOptions {
    int width = 0;
    int height = 0;
    std::vector<int> recipes{};
    /// Memory that a second round adds is a leak or a cache without a bound.
    int rounds = 2;
    /// Also prints a line for each step.
    bool steps = false;
    /// Also prints, by step, the frames at or above the 99th percentile.
    bool slowFrames = false;
};

/// Has the robot play the recipes with drawing on, and prints what the frames cost. The robot's own time is left out.
void runBenchmark(const BenchmarkOptions& options);

} // namespace tw

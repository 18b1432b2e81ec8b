#pragma once

#include "steps/kit/Beat.h"

#include <map>

namespace tw::kit {

/// An appliance counts down in a text field, and is over at 0.
struct Timer {
    /// The field's path in the step.
    std::string field{};
    int ticks = 0;
    double tickMilliseconds = 0;
    /// What starts when so many ticks are left.
    std::map<int, Beat> whenLeft{};

    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

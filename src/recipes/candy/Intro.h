#pragma once

#include "steps/Step.h"

namespace tw::candy {

/// The story before the cake, told on a timetable: a hungry bunny, and the baker who comes by. It takes no input.
class Intro : public Step {
public:
    Intro(const StepContext& context, const std::string& scene);

private:
    /// Waits for that row of the timetable, and plays on from it.
    void schedule(std::size_t row);
};

} // namespace tw::candy

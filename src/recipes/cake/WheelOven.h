#pragma once

#include "steps/oven/OvenStep.h"

namespace tw::cake {

/// An oven whose timer wheel breaks at the first try. The player pulls it off and fits a spare, and then it bakes.
class WheelOven : public OvenStep {
public:
    WheelOven(const StepContext& context, const std::string& scene);

private:
    void start() override;
    /// Puts the spare wheel on the finger.
    void drgfun();
    void countdownEnded() override;
    void bakedTrayLanded() override;
};

} // namespace tw::cake

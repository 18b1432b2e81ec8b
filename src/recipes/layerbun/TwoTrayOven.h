#pragma once

#include "steps/oven/OvenStep.h"

namespace tw::layerbun {

/// Bakes the strawberry cake's two layers, one after the other. The door stays open between them and at the end.
class TwoTrayOven : public OvenStep {
public:
    TwoTrayOven(const StepContext& context, const std::string& scene);

private:
    void bakedTrayLanded() override;
    void takeFirstTrayAway();
    void bringSecondTray();

    /// How many baked trays have been set down.
    int arr_ = 0;
};

} // namespace tw::layerbun

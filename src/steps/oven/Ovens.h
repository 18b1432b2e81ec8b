#pragma once

#include "steps/oven/OvenStep.h"

namespace tw {

class StepRegistry;

/// The oven steps of recipes 2, 4 and 6 to 12.
void registerOvens(StepRegistry& registry);

/// Recipe 4's oven and its bake, on which recipe 3 builds its two.
OvenRow layerbunOven();
Bake layerbunBake();

} // namespace tw

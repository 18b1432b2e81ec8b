#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 2, the candy drip cake.
void registerCandy(StepRegistry& registry);

} // namespace tw

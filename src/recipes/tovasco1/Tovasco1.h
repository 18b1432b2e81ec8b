#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 9, the cherry and chocolate cake.
void registerTovasco1(StepRegistry& registry);

} // namespace tw

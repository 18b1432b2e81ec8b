#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 10, the rainbow celebration cake.
void registerTovasco(StepRegistry& registry);

} // namespace tw

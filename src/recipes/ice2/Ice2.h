#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 7, the unicorn cake.
void registerIce2(StepRegistry& registry);

} // namespace tw

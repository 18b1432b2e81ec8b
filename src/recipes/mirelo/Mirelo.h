#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 6, the honey layer cake.
void registerMirelo(StepRegistry& registry);

} // namespace tw

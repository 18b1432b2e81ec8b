#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 11, the carrot cake.
void registerMirelo11(StepRegistry& registry);

} // namespace tw

#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 5, the chocolate log.
void registerCake(StepRegistry& registry);

} // namespace tw

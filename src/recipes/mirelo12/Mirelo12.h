#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 12, the lemon cheesecake.
void registerMirelo12(StepRegistry& registry);

} // namespace tw

#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipe 8, the smiley-face cake.
void registerMirelo8(StepRegistry& registry);

} // namespace tw

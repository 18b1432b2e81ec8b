#pragma once

namespace tw {

class StepRegistry;

/// Adds the steps of recipes 3 and 4, the strawberry cream cake and the chocolate birthday cake.
void registerLayerbun(StepRegistry& registry);

} // namespace tw

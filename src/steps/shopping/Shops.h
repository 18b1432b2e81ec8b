#pragma once

namespace tw {

class StepRegistry;

/// The shops of recipes 1, 2, 7 to 10 and 12.
void registerShopping(StepRegistry& registry);

} // namespace tw

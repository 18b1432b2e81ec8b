#include "recipes/tovasco1/Tovasco1.h"

namespace tw {

void registerTovasco1(StepRegistry&) {}

} // namespace tw

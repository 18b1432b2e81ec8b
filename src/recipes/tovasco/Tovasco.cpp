#include "recipes/tovasco/Tovasco.h"

namespace tw {

void registerTovasco(StepRegistry&) {}

} // namespace tw

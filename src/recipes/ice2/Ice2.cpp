#include "recipes/ice2/Ice2.h"

namespace tw {

void registerIce2(StepRegistry&) {}

} // namespace tw

#include "recipes/cake/Cake.h"

namespace tw {

void registerCake(StepRegistry&) {}

} // namespace tw

#include "recipes/candy/Candy.h"

namespace tw {

void registerCandy(StepRegistry&) {}

} // namespace tw

#include "recipes/mirelo/Mirelo.h"

namespace tw {

void registerMirelo(StepRegistry&) {}

} // namespace tw

#include "recipes/mirelo11/Mirelo11.h"

namespace tw {

void registerMirelo11(StepRegistry&) {}

} // namespace tw

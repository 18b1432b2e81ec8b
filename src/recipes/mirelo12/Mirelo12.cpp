#include "recipes/mirelo12/Mirelo12.h"

namespace tw {

void registerMirelo12(StepRegistry&) {}

} // namespace tw

#include "recipes/layerbun/Layerbun.h"

namespace tw {

void registerLayerbun(StepRegistry&) {}

} // namespace tw

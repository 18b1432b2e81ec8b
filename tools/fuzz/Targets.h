#pragma once

#include "fuzz/Mutator.h"
#include "support/ServicesBench.h"

namespace tw {

/// Each plays one launch against hostile input, and throws when the services do not hold up.
void fuzzConsentScript(ServicesBench& bench, Mutator& dice);
void fuzzCrossPromotion(ServicesBench& bench, Mutator& dice);

/// Presses, drags and keys all over the stage, with frames between them; now and then the stage is drawn.
void meddle(ServicesBench& bench, Mutator& dice, std::size_t actions);

/// A file of the project's assets/demo.
std::string demoAsset(const std::string& name);

} // namespace tw

#pragma once

#include "artwork/SceneCompiler.h"

namespace tw {

/// Adds the layers of a child with a `vessel` key: the dish, and its segments turned into keyframes.
void addVessel(Reel& reel, const Entry& entry, SceneCompiler& compiler);

} // namespace tw

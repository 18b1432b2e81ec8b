#pragma once

#include "artwork/Reel.h"

namespace tw {

class Entry;
class SceneCompiler;

/// Stocks the shelves of a shop: adds the clips `it1`, `it2`..., numbered on through the goods, with the copies of
/// each good standing together. The goods are mixed over the shelves, so that the list's order gives nothing away.
void addShelves(SceneCompiler& compiler, Reel& reel, const Entry& shelves);

} // namespace tw

#pragma once

#include "artwork/Entry.h"
#include "artwork/Reel.h"

namespace tw {

/// "5", "5-30" or "5-".
FrameRange readFrames(const Entry& range);

/// Where and when a child stands: gives its layer a pose, flags and keyframes, once for each range of its frames.
/// `offset` and `delay` move a copy away from where and when it is written; `usual` holds when it names no frames.
std::vector<Layer> stageLayer(Layer layer, const Entry& child, FrameRange usual, Point offset, int delay);

/// The reel inside a clip that moves it for ever in the named way.
Reel withMotion(Reel reel, const Entry& motion);

} // namespace tw

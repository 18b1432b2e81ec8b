/*
 * Reduces several pointing sources to one pointer: whoever presses while it is up holds it until
 * release, and the others are ignored meanwhile. Moves only replace a pending position, which is
 * handed on before an accepted press or release, or at the frame's end.
 */
#include "platform/desktop/PointerFilter.h"

#include "stage/Stage.h"

#include <algorithm>
#include <utility>

namespace tw {
namespace {

Point onStage(Point point) {
    return {std::clamp(point.x, 0.0, stageWidth - 1.0), std::clamp(point.y, 0.0, stageHeight - 1.0)};
}

} // namespace

// `holder_` outlives the release, so it counts only while the pointer is down.
bool PointerFilter::isHeldBy(Source source) const {
    return stage_.pointerIsDown() && holder_ == source;
}

void PointerFilter::press(Source source, Point at) {
    if (stage_.pointerIsDown())
        return;
    flushMove();
    holder_ = source;
    stage_.pointerDown(onStage(at));
}

void PointerFilter::move(Source source, Point to) {
    const bool hovers = source == mouse && !stage_.pointerIsDown();
    if (hovers || isHeldBy(source))
        pendingMove_ = onStage(to);
}

void PointerFilter::release(Source source, Point at) {
    if (!isHeldBy(source))
        return;
    flushMove();
    stage_.pointerUp(onStage(at));
}

void PointerFilter::endFrame() {
    // A second move waits for the next frame, so that the pointer still ends up where the finger is.
    if (!movedThisFrame_)
        flushMove();
    movedThisFrame_ = false;
}

void PointerFilter::flushMove() {
    const auto to = std::exchange(pendingMove_, std::nullopt);
    // The order matters: a move to where the pointer already is does not use up the frame's one
    // move.
    if (to && *to != stage_.pointer() && !std::exchange(movedThisFrame_, true))
        stage_.pointerMove(*to);
}

} // namespace tw

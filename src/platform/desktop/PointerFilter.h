#pragma once

#include "stage/Geometry.h"

#include <cstdint>
#include <optional>

namespace tw {

class Stage;

/// Turns the events of a mouse and any number of fingers into those of the stage's one pointer. Rubbing and stirring
/// count moves, so motion is merged to one move a frame, and a press or release makes none.
class PointerFilter {
public:
    /// Tells fingers apart.
    using Source = std::int64_t;
    static constexpr Source mouse = -1;

    explicit PointerFilter(Stage& stage) : stage_(stage) {}

    /// Positions are in stage units; one beyond the window counts as on its edge.
    void press(Source source, Point at);
    void move(Source source, Point to);
    void release(Source source, Point at);
    /// Call it after a frame's events.
    void endFrame();

private:
    bool isHeldBy(Source source) const;
    void flushMove();

    Stage& stage_;
    /// Who pressed last.
    Source holder_ = mouse;
    std::optional<Point> pendingMove_;
    bool movedThisFrame_ = false;
};

} // namespace tw

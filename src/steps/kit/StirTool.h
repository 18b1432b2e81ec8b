#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

#include <limits>

namespace tw::kit {

/// Where the pointer must be for a stir to count. The bounds are included, and it reaches up to the top of the screen.
struct StirBox {
    double left = 0;
    double right = stageWidth;
    double bottom = std::numeric_limits<double>::infinity();

    bool contains(Point point) const { return point.x >= left && point.x <= right && point.y <= bottom; }
};

/// When a stir tool's held sound starts again.
enum class StirSound {
    /// Each time that the pointer enters the box, after stopping all effects.
    perEntry,
    /// The same, over whatever else is sounding.
    perEntryOverOthers,
    /// Also every two seconds; and it stops while the pointer stands still.
    motor,
};

/// A tool that follows the pointer. Each move inside the box that finds it touching the vessel advances the vessel,
/// up to the stop frame; the vessel then goes to the frame after, whose cue ends the segment.
struct StirTool {
    static constexpr bool startsAtPress = true;

    int hint = 0;
    StirBox box{};
    std::string sound{};
    /// The stir ends on this frame or a later one.
    int stopFrame = 0;
    StirSound soundRule = StirSound::perEntry;
    bool releaseStopsSound = true;
    int movesPerFrame = 1;
    /// Dragged in place of the item, which hides. Empty drags the item itself, which then stays on show at the end.
    Part tool = "objj";
    /// The tool's frame; 0 leaves it as it is.
    int toolFrame = 0;
    Part area = "vessel.hit1";
    Part contact = "piece.hit";
    Part advances = "vessel";
    /// Shows the frame that `advances` has just left; empty for none.
    Part follower = "piece.ob";
    /// Shown at the press and kept in front of the tool, such as the vessel's near wall.
    Part front{};
    /// For a clip that has no cue on the frame after the stop frame.
    bool endsTurn = false;

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return {.sounds = {sound}}; }
};

} // namespace tw::kit

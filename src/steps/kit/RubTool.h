#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

namespace tw::kit {

/// A tool that sticks to the pointer. Moves that find it over its target advance a progress clip and a companion.
struct RubTool {
    static constexpr bool startsAtPress = true;

    int hint = 0;
    /// The frame of `progress` on which the rub ends.
    int threshold = 0;
    /// The tool then hides and the companion goes to this frame, whose cue ends the segment. With 0 the companion
    /// goes back to frame 1, and the tool flies back to its place.
    int jumpFrame = 0;
    Part target = "vessel";
    Part contact = "piece";
    /// Goes one frame on with the progress; empty for none.
    Part companion = "vessel";
    Part progress = "loader";
    /// The progress clip is part of the picture: it is never hidden or set back.
    bool progressStays = false;
    int movesPerFrame = 1;
    /// Counts moves anywhere on the stage instead of those over the tool.
    bool hearsAllMoves = false;
    bool replaysHint = true;
    bool hidesShadow = false;
    /// The hint hand stays where the press put it until the rub is over.
    bool keepsHand = false;

    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

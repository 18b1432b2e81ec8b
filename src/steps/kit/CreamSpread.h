#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

namespace tw::kit {

/// One pass of spreading cream. Moves over the vessel rub holes into its bare top `ercake`; when the tool's `hit` has
/// touched the hot spots `h1` to `h6` the bare top goes altogether, the tool hides and the segment is over.
///
/// It is the action of the part that hands the tool out, or the answer to a hook that hands it back loaded.
struct CreamSpread {
    static constexpr bool startsAtPress = true;

    int hint = 0;
    Spot hand{0, -150};
    Part tool = 1;
    /// The tool's frames while it spreads and afterwards.
    int toolFrame = 1;
    int doneFrame = 2;
    /// The dish that the tool is taken from, with the pick sound; it then shows its frame 2. Empty for none.
    Part holder{};
    /// Counts the hot spots in its child `mc`. Empty for none.
    Part meter = "loader_mc1";
    double radius = 40;
    /// Milliseconds until moves count. With a delay, the root shows the hand cursor during the pass.
    double startDelay = 0;
    /// Every move over a hot spot starts the sound again, not only the first.
    bool soundsOnEveryTouch = false;
    bool endsSound = true;

    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

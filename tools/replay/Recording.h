#pragma once

#include "drive/Journal.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace tw {

/// The robot's play of one recipe, from its first step to the start page: what it did and what the game did in answer,
/// frame by frame. Played again to a later build, it shows whether the game still answers the same.
struct Recording {
    int recipe = 0;
    /// The device has an accelerometer and a microphone.
    bool sensors = true;
    /// In the order in which they happened. The "input" entries are what is played again; all others must come again.
    /// A "shot" entry, taken after each frame with an advance, holds a hash of the picture on show; the "end" entry,
    /// last, the page on which the play ended.
    std::vector<Journal::Entry> entries;

    /// Has the robot play the recipe on a new game. Throws if it cannot finish a step.
    static Recording make(int recipe, bool sensors, bool shots);
    /// Throws for a text that `write` did not write.
    static Recording read(std::istream& text);
    void write(std::ostream& text) const;

    bool hasShots() const;

    /// The name of the file that holds the recording of that recipe, such as "recipe-08-without-sensors.txt".
    static std::string fileName(int recipe, bool sensors);
};

/// Plays a recording's inputs to a new game, at the frames at which they came; answers where the game answered
/// differently, or nothing. The pictures count only if `shots` is set and the recording has them.
std::optional<std::string> replay(const Recording& recording, bool shots);

} // namespace tw

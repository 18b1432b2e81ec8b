#pragma once

#include "steps/kit/Beat.h"

#include <optional>

// What a piece does when it has been dropped on its vessel. Each is over when the vessel has been started.
namespace tw::kit {

/// The piece parks beside the vessel and pours when the device is tilted; without an accelerometer, at once.
struct TiltPour {
    void run(BowlStep& step, Done done) const;
};

/// The piece parks upside down, and each shake of the device plays the vessel on to its next stop. Without an
/// accelerometer the vessel plays through those stops by itself.
struct ShakePour {
    /// The piece goes in at the drop, and shakes are needed only at the vessel's stops.
    bool startsAtDrop = false;

    void run(BowlStep& step, Done done) const;
};

/// The piece goes in at once.
struct DropIn {
    std::string sound{};
    /// In place of the style's `vesselStart`.
    std::optional<Verb> vesselStart{};
    /// A hint to show from the drop on.
    int hint = 0;
    /// What the step then starts by itself, such as a hold.
    Beat then{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return needsOf({cue::sound(sound), then}); }
};

} // namespace tw::kit

#pragma once

#include "stage/Colour.h"
#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

#include <optional>

// Beats in which a tap, not a drag, moves things on.
namespace tw::kit {

/// Waits for one press on a part, with the hint hand on it.
struct Tap {
    Part on{};
    std::optional<Spot> hand{};
    std::string sound{};
    /// Worn by the part while it waits.
    std::optional<Glow> glow{};
    Beat then{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return needsOf({cue::sound(sound), then}); }
};

/// One tap on an area of the vessel plays the vessel on. The answer to `hhh`, `funf` and their like.
Beat vesselTap(Part area, Spot hand, std::string sound = {});

/// One tap turns the stove's knob.
struct StoveKnob {
    Part knob = "staon";
    Spot hand{0, -50, "staon"};
    std::string sound = "click";
    /// Done by the knob.
    Verb turn = playNext;
    /// Shown by the tap, if any.
    Part flame{};
    std::string heldSound{};
    std::optional<Glow> glow{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return {.sounds = {sound, heldSound}}; }
};

/// An item that stays in its place: each tap plays it on a frame, and on its frame 3 the vessel starts.
struct TapToPour {
    static constexpr bool startsAtPress = true;

    std::string sound{};
    /// What the taps play on. With none, the first tap starts the vessel.
    Part animated = "item";
    /// The sound comes only while that stands on frame 1.
    bool soundsOnce = false;
    /// The vessel stops inside the segment and calls `itemfun1`, and each further tap pours once more.
    bool poursAgain = false;
    /// Shown from the first tap on, without starting its animation over.
    int hint = 0;
    /// Taps do nothing until this is set.
    std::optional<Flag> gate{};
    /// Otherwise the hint hand stays until the pour.
    bool eachTapHidesHand = false;

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return {.sounds = {sound}}; }
};

/// One tap on an item, which the vessel asks for: it squirts, and the vessel goes two frames on. The answer to
/// `clickf`.
struct PacedTap {
    Part item = 1;
    Spot hand{0, -180, 1};
    /// Played from its frame 2 at each tap.
    Part squirt = "item1.it.it1";
    /// A call that comes when the vessel is beyond this frame is a late one, and does nothing.
    int lastStop = 0;

    void run(BowlStep& step, Done done) const;
};

} // namespace tw::kit

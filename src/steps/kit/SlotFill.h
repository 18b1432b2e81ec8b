#pragma once

#include "steps/kit/Beat.h"
#include "steps/kit/Places.h"

#include <optional>

namespace tw::kit {

/// A clip that shows one placed piece when it is played. One that takes two pieces is listed twice.
struct Slot {
    Slot(const char* path, int frame = 1) : clip(path), emptyFrame(frame) {}

    Part clip;
    /// The frame that it stands on while it waits for this piece.
    int emptyFrame;
};

/// The dropped piece fills the first empty slot, and after a wait the segment is over.
struct SlotFill {
    std::vector<Slot> slots{};
    std::string sound{};
    double waitMilliseconds = 1000;
    /// While a slot is left, the piece comes back to the finger instead, with the hint hand here.
    std::optional<Spot> handBack{};

    void run(BowlStep& step, Done done) const;
    Verb::Needs needs() const { return {.sounds = {sound}}; }
};

} // namespace tw::kit

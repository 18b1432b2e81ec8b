#pragma once

#include "steps/kit/Beat.h"

#include <optional>

namespace tw::kit {

/// The dropped piece goes in at once, and the vessel starts.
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

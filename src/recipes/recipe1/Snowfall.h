#pragma once

#include "steps/kit/Beat.h"

namespace tw::recipe1 {

/// Coconut flakes fall, one a second. The player catches them one at a time and drops them on the `cake`, until the
/// meter `loader_mc` is full.
struct Snowfall {
    void run(kit::BowlStep& step, kit::Done done) const;
    Verb::Needs needs() const { return {.sounds = {"objpick", "objsound"}}; }
};

} // namespace tw::recipe1

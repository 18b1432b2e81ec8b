#pragma once

#include "steps/finale/FinaleStep.h"

namespace tw {

class StepRegistry;

/// The finales of every recipe but 5.
void registerFinales(StepRegistry& registry);

/// Where recipes 3 to 5, 7 and 8 keep the animation of their eating hint.
inline constexpr const char* coneHint = "hint_ani.tray6_mc.icecone.hj.cone1";

/// The end screen of recipes 1 to 5: a slow one, on which the root's more-games button slides to `moreTo`.
EndRow slowEnd(Point moreTo, std::string againSound = {});

} // namespace tw

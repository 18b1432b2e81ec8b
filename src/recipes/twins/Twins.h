#pragma once

#include "steps/finale/FinaleStep.h"
#include "steps/kit/Kit.h"

// What the cherry cake (recipe 9) and the rainbow cake (recipe 10) share: they play by the same rules.
namespace tw::twins {

/// The frames of their hint overlay `dis_screen10`, after the tilt and the shake.
enum Hint { mixerHint = 3, stirHint = 6, holdHint = 7, spreadHint = 8, scrapeHint = 9, icingHint = 11 };

/// A hold of either recipe; they all sound alike.
kit::Hold spreading(Hint hint, int stopFrame);
/// One pass of the electric hand mixer, behind the near wall of the bowl.
kit::StirTool handMixer(kit::StirBox box, int stopFrame);

/// Each egg takes two shakes.
kit::BowlTable threeEggs(kit::Style style, int endFrame);
/// The first tin slides away when it is full, and the second comes in its place.
kit::BowlTable twoTins(kit::Style style);
/// The knife goes to the sponge, and a rub draws it through.
kit::BowlTable trimming(kit::Style style, int rubFrame, int endFrame);

/// The decorations on the slots `c<N>` are eaten in the given order, and the first holds the cake.
EatingRow eatingSlots(std::initializer_list<int> numbers, std::string crumbs, std::initializer_list<int> standing = {});

} // namespace tw::twins

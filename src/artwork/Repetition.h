#pragma once

#include "artwork/Entry.h"

namespace tw {

/// One place in a `spots`, `row`, `ring` or `scatter`.
struct PatternSpot {
    Point offset{};
    double turn = 0;
};

/// Points strewn evenly over an ellipse; the same for the same seed.
std::vector<PatternSpot> strew(int count, Point radius, double mostTurn, int seed);

/// The places that an entry's pattern gives, in the order of their numbers; none when it has no pattern.
std::vector<PatternSpot> readSpots(const Entry& entry);

/// A child that is written once and stands many times.
struct Copy {
    Entry child;
    Point offset{};
    int delay = 0;
};

/// The copies of a child from back to front; just itself when it is not repeated.
std::vector<Copy> copiesOf(const Entry& child);

} // namespace tw

#pragma once

#include "stage/Geometry.h"

#include <vector>

namespace tw {

/// Round holes in what a node draws, in stage space wherever the node stands. Holes are only ever added, so that a
/// painter can keep up by cutting the new ones; to make the node whole again, take the mask off it.
class EraseMask {
public:
    struct Hole {
        Point centre;
        double radius;
    };

    void erase(Point centre, double radius) { holes_.push_back({centre, radius}); }
    const std::vector<Hole>& holes() const { return holes_; }

private:
    std::vector<Hole> holes_;
};

} // namespace tw

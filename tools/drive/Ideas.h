#pragma once

#include "Sight.h"

namespace tw {

/// Something that the robot might try next.
struct Idea {
    /// Tells this idea from the others, from one frame to the next.
    std::string key;
    Point at;
    /// What to press; null for a place to take the held thing to.
    const Node* pressed = nullptr;
    /// How strongly the screen suggests it: lower is stronger.
    double doubt = 0;
    /// Each earlier try in this step adds this much doubt, so that the robot gets round to the others.
    double boredom = 0;
};

/// The things that can be pressed, best first by what a child would make of hand, glow and shopping list.
std::vector<Idea> thingsToPress(const Sight& sight);
/// Where the pointer might go so that the held thing does its work.
std::vector<Idea> placesToTake(const Sight& sight, const Node& held);

} // namespace tw

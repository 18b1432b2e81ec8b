/*
 * Gives the side-door oven's single bake, from frame 1 to 73.
 */
#include "steps/oven/Ovens.h"

namespace tw {

std::vector<Cue> sideDoorCues() {
    return ovenCues(
        {{.open = 3, .trayIn = 7, .shut = 10, .bakeSound = 14, .baked = 64, .reopen = 69, .trayOut = 70, .final = 73}});
}

} // namespace tw

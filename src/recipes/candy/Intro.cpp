/*
 * Plays a fixed timetable row by row, where each row sets its expressions and then schedules the
 * next, until the rows run out and the step finishes.
 */
#include "recipes/candy/Intro.h"

#include <array>

namespace tw::candy {
namespace {

/// A character's frame is its expression; 0 leaves it as it is.
struct Moment {
    // Counted from the end of the last row, its walk included: the second row comes 3 s after the
    // start and walks for 1 s, so the third comes at 5 s.
    double millisecondsAfterLast = 0;
    int baker = 0;
    int bunny = 0;
    bool bakerWalks = false;
};

constexpr std::array<Moment, 9> timetable{{
    {1000, 0, 2},
    {2000, 0, 0, true},
    {1000, 2, 0},
    {1000, 3, 3},
    {1000, 0, 4},
    {2000, 4, 0},
    {1000, 0, 5},
    {1000, 0, 6},
    {1500, 0, 7},
}};
constexpr Tween walk{.x = 1155, .y = 409};
constexpr double walkSeconds = 1;
constexpr double closingMilliseconds = 3000;

} // namespace

Intro::Intro(const StepContext& context, const std::string& scene) : Step(context, scene) {
    schedule(0);
}

void Intro::schedule(std::size_t row) {
    // One past the last row ends the chain.
    if (row == timetable.size()) {
        finish(closingMilliseconds);
        return;
    }
    after(timetable[row].millisecondsAfterLast, [this, row] {
        const Moment& moment = timetable[row];
        if (moment.baker != 0)
            clip("smile1").gotoAndStop(moment.baker);
        if (moment.bunny != 0)
            clip("smile2").gotoAndStop(moment.bunny);
        if (moment.bakerWalks)
            tween(clip("smile1"), walkSeconds, walk, [this, row] { schedule(row + 1); });
        else
            schedule(row + 1);
    });
}

} // namespace tw::candy

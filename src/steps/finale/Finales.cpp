/*
 * Builds slot paths and preset rows as plain values, with no state kept between calls.
 */
#include "steps/finale/Finales.h"

namespace tw {

std::vector<std::string> slotsOf(const std::string& clip, std::initializer_list<int> numbers) {
    std::vector<std::string> paths;
    for (const int number : numbers)
        paths.push_back(clip + ".c" + std::to_string(number));
    return paths;
}

std::vector<std::vector<std::string>> slotsOn(std::initializer_list<std::string> clips, int categories) {
    std::vector<std::vector<std::string>> slots(categories);
    // Categories count from 1 but rows from 0: clips `a` and `b` with 2 categories give {a.c1,
    // b.c1}, {a.c2, b.c2}.
    for (int category = 1; category <= categories; ++category) {
        for (const std::string& clip : clips)
            slots[category - 1].push_back(slotsOf(clip, {category}).front());
    }
    return slots;
}

ChoicePanelRow atTheRight(Point in) {
    // Shares the height of `in`, so the panel's two places differ only in x.
    return {.in = in, .out = Point{1400, in.y}};
}

EndRow slowEnd(Point moreTo, std::string againSound) {
    // This replaces the whole default `againTo`, so its y of 324 does not carry over.
    return {.againTo = {.x = 1065},
            .moreTo = moreTo,
            .buttonSeconds = 2,
            .ownMoreButton = false,
            .bannerSeconds = 4,
            .againArmedEarly = true,
            .againSound = std::move(againSound)};
}

} // namespace tw

/*
 * Turns a child that is written once into the copies that stand in its place. copiesOf gets the
 * places from readSpots, or counts them by the longest `each` list, then fills one copy of the
 * child per place with the values whose turn it is. Offset and delay travel beside the copied
 * entry, while a spot's turn is added to the `turn` written in the copy itself.
 */
#include "artwork/Repetition.h"

#include "stage/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tw {
namespace {

constexpr std::array repetitionKeys{"each", "spots", "row", "ring", "scatter", "stagger", "counter"};
// Radians, about 137.5 degrees. Turning by this from point to point keeps neighbours in the count
// from lining up in spokes.
constexpr double goldenAngle = 2.39996;

std::vector<PatternSpot> readRow(const Entry& row) {
    std::vector<PatternSpot> spots;
    const Point step = row.point("step");
    const int count = row["count"].isList() ? static_cast<int>(row["count"].items().size()) : row["count"].integer();
    // Without `columns` all places share one line. The floor of 1 keeps std::div from dividing by
    // zero when the count is 0.
    const int columns = std::max(1, row.integer("columns", count));
    const Point down = row.point("down");
    for (int index = 0; index < count; ++index) {
        const auto [line, column] = std::div(index, columns);
        spots.push_back({step * column + down * line});
    }
    return spots;
}

std::vector<PatternSpot> readRing(const Entry& ring) {
    const int count = ring["count"].integer();
    const Point radius = ring["radius"].point();
    const double from = ring.number("from", 0);
    const double sweep = ring.number("to", from + 360) - from;
    // A full circle is divided by the count, or the last place would fall on the first: 4 places
    // stand at 0, 90, 180 and 270. An open arc fills both its ends: 3 places from 0 to 90 stand at
    // 0, 45 and 90.
    const int gaps = std::abs(sweep) >= 360 ? count : std::max(1, count - 1);
    std::vector<PatternSpot> spots;
    for (int index = 0; index < count; ++index) {
        const double angle = (from + sweep * index / gaps) * std::numbers::pi / 180;
        spots.push_back({{radius.x * std::cos(angle), radius.y * std::sin(angle)}});
    }
    return spots;
}

std::vector<PatternSpot> readScatter(const Entry& scatter) {
    return strew(scatter["count"].integer(), scatter["radius"].point(), scatter.number("turn", 0),
                 scatter.integer("seed", 1));
}

} // namespace

std::vector<PatternSpot> strew(int count, Point radius, double mostTurn, int seed) {
    Random random(seed);
    const double start = random.between(0, 2 * std::numbers::pi);
    std::vector<PatternSpot> spots;
    for (int index = 0; index < count; ++index) {
        const double angle = start + index * goldenAngle + random.between(-0.25, 0.25);
        // The root gives equal areas equal shares of the points, where a plain ratio would crowd
        // the middle. Of 4 points the first lies 0.22 to 0.45 of the way out, the last 0.89 to
        // 0.97.
        const double distance = std::sqrt((index + random.between(0.2, 0.8)) / count);
        spots.push_back({{radius.x * distance * std::cos(angle), radius.y * distance * std::sin(angle)},
                         random.between(-mostTurn, mostTurn)});
    }
    return spots;
}

std::vector<PatternSpot> readSpots(const Entry& entry) {
    std::vector<PatternSpot> spots;
    if (const Entry* list = entry.find("spots")) {
        for (const Entry& spot : list->items())
            spots.push_back({spot.point()});
    }
    // Each pattern found replaces the spots so far, so of several the last in this order counts.
    for (const auto& [key, read] : {std::pair{"row", &readRow}, {"ring", &readRing}, {"scatter", &readScatter}}) {
        if (const Entry* pattern = entry.find(key)) {
            spots = read(*pattern);
            pattern->rejectUnreadKeys();
        }
    }
    return spots;
}

std::vector<Copy> copiesOf(const Entry& child) {
    if (std::ranges::none_of(repetitionKeys, [&](const char* key) { return child.find(key); }))
        return {{child}};

    std::vector<PatternSpot> spots = readSpots(child);
    const Entry::Parameters columns = child.parameters("each");
    if (spots.empty()) {
        for (const auto& [name, values] : columns)
            spots.resize(std::max(spots.size(), values.items().size()));
    }
    Entry bare = child;
    for (const char* key : repetitionKeys)
        bare.erase(key);

    std::vector<Copy> copies;
    for (std::size_t index = 0; index < spots.size(); ++index) {
        // A short list starts again: with 2 values, the third copy takes the first one. An empty
        // list has to fail before the remainder, which would divide by zero.
        const auto inTurn = [index](const Entry& values) {
            if (values.items().empty())
                values.fail("the list is empty");
            return values.items()[index % values.items().size()];
        };
        Entry::Parameters parameters;
        for (const auto& [name, values] : columns)
            parameters.emplace(name, inTurn(values));
        parameters.emplace(child.word("counter", "n"), child.saying(std::to_string(index + 1)));
        Entry copy = bare.with(parameters);
        if (const Entry* props = copy.find("prop"); props && props->isList())
            copy.set("prop", inTurn(*props));
        if (spots[index].turn != 0)
            copy.set("turn", child.saying(std::to_string(copy.number("turn", 0) + spots[index].turn)));
        copies.push_back({std::move(copy), spots[index].offset, child.integer("stagger", 0) * static_cast<int>(index)});
    }
    // Smaller y goes first and equal y keeps the order of the numbers. Counter, values and delay
    // were dealt out by index above, so sorting changes only the order of the copies.
    if (child.find("ring") || child.find("scatter"))
        std::ranges::stable_sort(copies, {}, [](const Copy& copy) { return copy.offset.y; });
    return copies;
}

} // namespace tw

#include "artwork/vessel/Particles.h"

#include "stage/Random.h"

namespace tw {
namespace {

/// Lives of that length, `gap` frames apart, that all fit into the span.
std::vector<Span> livesWithin(Span span, double life, double gap) {
    life = std::min(life, span.length());
    std::vector<Span> lives;
    for (int index = 0; life >= 2 && index * gap + life <= span.length(); ++index)
        lives.push_back({span.begin + index * gap, span.begin + index * gap + life});
    return lives;
}

/// Numbers that depend on the span alone, so that a scene compiles to the same pictures every time.
Random diceFor(Span span) {
    return Random(static_cast<std::uint64_t>(std::abs(span.end) * 7));
}

} // namespace

void splash(const Segment& segment, Span span, const Way& source, const std::string& picture, double rate) {
    const Layer look = segment.picture(picture);
    const double unit = segment.dish.unit();
    Random dice = diceFor(span);
    double side = 1;
    for (const Span life : livesWithin(span, 8, 1 / rate)) {
        side = -side;
        const Point leap = Point{side * dice.between(36, 70), -dice.between(26, 52)} * unit;
        const double size = dice.between(0.6, 1);
        segment.dish.show(look, Depth::Inside, life.during(), [=](int frame) {
            const double flown = life.at(frame);
            const Point at = source(life.firstFrame()) + Point{leap.x * flown + side * 8, leap.y * life.hump(frame)};
            return Pose{.at = at, .turn = -side * (150 - 130 * flown)}.scaled(size * (1 - flown * flown / 2));
        });
    }
}

void swell(const Segment& segment, Span span, const Way& source, const std::string& picture, Depth depth) {
    const Layer look = segment.picture(picture);
    const double unit = segment.dish.unit();
    for (const Span life : livesWithin(span, 10, 5)) {
        segment.dish.show(look, depth, life.during(), [=](int frame) {
            const double grown = life.at(frame, Ease::Out);
            return Pose{.at = source(frame), .alpha = 1 - life.at(frame, Ease::In)}.scaled(unit * (0.4 + 0.75 * grown));
        });
    }
}

void rain(const Segment& segment, Span span, Point spout, Point share, const std::vector<Layer>& grains,
          double spread) {
    std::vector<int> pauses;
    if (const Entry* given = segment.entry.find("pauses"))
        std::ranges::transform(given->asList(), std::back_inserter(pauses),
                               [](const Entry& at) { return at.integer(); });
    Random dice = diceFor(span);
    for (const Span life : livesWithin(span, 7, 0.55)) {
        if (std::ranges::any_of(pauses, [life](int frame) { return life.during().contains(frame); }))
            continue;
        const Point aim = share + Point{dice.between(-spread, spread), dice.between(-spread, spread)};
        const Point start = spout + Point{dice.between(-10, 10), 0};
        const double size = dice.between(0.7, 1.1);
        const Layer& grain = grains[dice.below(static_cast<int>(grains.size()))];
        const double turn = dice.between(-180, 180);
        segment.dish.show(grain, Depth::Inside, life.during(), [=, end = segment.dish.landing(aim)](int frame) {
            const Point at{std::lerp(start.x, end(frame).x, life.at(frame, Ease::Out)),
                           std::lerp(start.y, end(frame).y, (life.at(frame) + life.at(frame, Ease::In)) / 2)};
            return Pose{.at = at, .turn = turn * life.at(frame)}.scaled(size);
        });
    }
}

} // namespace tw

#include "artwork/vessel/Particles.h"

#include "stage/Random.h"

namespace tw {
namespace {

/// Drops leap to one side and the other, turning as they fly and shrinking to half as they land.
constexpr struct {
    double life = 8, nearest = 36, farthest = 70, lowest = 26, highest = 52, smallest = 0.6, largest = 1;
    /// They start so far out from the source, turned so far, and turn back by `turnBack` as they fly.
    double fromSource = 8, turn = 150, turnBack = 130;
} splashing;

/// Rings grow from this share of the unit by `growth`, fading; one is born every `gap` frames.
constexpr struct { double life = 10, gap = 5, from = 0.4, growth = 0.75; } swelling;

/// Grains: a new one every `gap` frames, leaving the spout within `spoutWidth` of it, at a size and turn of chance.
constexpr struct { double life = 7, gap = 0.55, spoutWidth = 10, smallest = 0.7, largest = 1.1, turn = 180; } raining;

/// Spreads the seeds of the spans of one scene apart.
constexpr int diceSpread = 7;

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
    return Random(static_cast<std::uint64_t>(std::abs(span.end) * diceSpread));
}

} // namespace

void splash(const Segment& segment, Span span, const Way& source, const std::string& picture, double rate) {
    const Layer look = segment.picture(picture);
    const double unit = segment.dish.unit();
    Random dice = diceFor(span);
    double side = 1;
    for (const Span life : livesWithin(span, splashing.life, 1 / rate)) {
        side = -side;
        const Point leap = Point{side * dice.between(splashing.nearest, splashing.farthest),
                                 -dice.between(splashing.lowest, splashing.highest)} *
                           unit;
        const double size = dice.between(splashing.smallest, splashing.largest);
        segment.dish.show(look, Depth::Inside, life.during(), [=](int frame) {
            const double flown = life.at(frame);
            const Point at = source(life.firstFrame()) +
                             Point{leap.x * flown + side * splashing.fromSource, leap.y * life.hump(frame)};
            return Pose{.at = at, .turn = -side * (splashing.turn - splashing.turnBack * flown)}.scaled(
                size * (1 - flown * flown / 2));
        });
    }
}

void swell(const Segment& segment, Span span, const Way& source, const std::string& picture, Depth depth) {
    const Layer look = segment.picture(picture);
    const double unit = segment.dish.unit();
    for (const Span life : livesWithin(span, swelling.life, swelling.gap)) {
        segment.dish.show(look, depth, life.during(), [=](int frame) {
            const double grown = life.at(frame, Ease::Out);
            return Pose{.at = source(frame), .alpha = 1 - life.at(frame, Ease::In)}.scaled(
                unit * (swelling.from + swelling.growth * grown));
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
    for (const Span life : livesWithin(span, raining.life, raining.gap)) {
        if (std::ranges::any_of(pauses, [life](int frame) { return life.during().contains(frame); }))
            continue;
        const Point aim = share + Point{dice.between(-spread, spread), dice.between(-spread, spread)};
        const Point start = spout + Point{dice.between(-raining.spoutWidth, raining.spoutWidth), 0};
        const double size = dice.between(raining.smallest, raining.largest);
        const Layer& grain = grains[dice.below(static_cast<int>(grains.size()))];
        const double turn = dice.between(-raining.turn, raining.turn);
        segment.dish.show(grain, Depth::Inside, life.during(), [=, end = segment.dish.landing(aim)](int frame) {
            const Point at{std::lerp(start.x, end(frame).x, life.at(frame, Ease::Out)),
                           std::lerp(start.y, end(frame).y, (life.at(frame) + life.at(frame, Ease::In)) / 2)};
            return Pose{.at = at, .turn = turn * life.at(frame)}.scaled(size);
        });
    }
}

} // namespace tw

// Effects in which a tool works on the piece that was put down last.
#include "artwork/vessel/Effects.h"

namespace tw::effects {
namespace {

Puppet& workpiece(const Segment& segment) {
    Puppet* piece = segment.dish.lastPiece();
    if (!piece)
        segment.entry.fail("there is nothing to work on: 'drop' something first");
    return *piece;
}

/// Which of `count` equal turns of the span a frame belongs to.
std::size_t turnOn(Span span, std::size_t count, int frame) {
    const double turns = std::ceil(span.at(frame) * static_cast<double>(count));
    return static_cast<std::size_t>(std::max(1.0, turns)) - 1;
}

/// A knife cuts a slice off once it is `through` its stroke; the slice tips over, to one side and the other.
constexpr struct {
    double through = 0.55;
    /// The slice stands this far up its footprint.
    double lift = 0.85;
    /// It tips this far out, and further the further out it was, down or up by turns, and turns so far on the way.
    double out = 36, outShare = 0.25, downward = 14, upward = -4, turn = 14;
    /// Slices lie above their loaf, alternately higher.
    double rankHigh = 0.2, rankLow = 0.1;
    /// The knife stands this far over the top, goes this near the bottom, and turns as it goes down.
    double overTop = 24, overBottom = 6, turnUp = -32, turnDown = 12;
} cutting;

/// A rolling pin pushes to and fro, ever further, and comes down onto the lump; the sheet takes over from the lump.
constexpr struct {
    double lead = 0.08, period = 12, push = 14, pushGrowth = 22;
    /// It comes down from this high, leans so far along its push and turns a little.
    double height = 46, alongPush = 3, turn = -5, size = 1.25;
    /// The lump fades over this share of the work, and the sheet shows over the first part.
    double fadeFrom = 0.3, fadeTo = 0.7, sheetShows = 0.3;
} rolling;

/// A cutter comes down over the first share of its turn; the shape shows from `shows`, and lifts with it from `lifts`.
constexpr struct {
    double down = 0.4, shows = 0.45, lifts = 0.55, lift = 8, swell = 0.1, height = 80, turn = 8;
} stamping;

} // namespace

void cut(const Segment& segment) {
    Dish& dish = segment.dish;
    Puppet& food = workpiece(segment);
    const Span lead = segment.lead(0);
    const Span work = segment.after(lead);
    const auto count = static_cast<std::size_t>(std::max(1, segment.entry.integer("count", 1)));
    const Rect whole = food.look.bounds();
    const Rect before = food.window ? food.window(endless) : whole;
    const double left = whole.left + whole.width() * segment.entry.number("leave", 0);
    const auto edgeAfter = [=](std::size_t cuts) {
        return std::lerp(before.right, left, static_cast<double>(cuts) / static_cast<double>(count));
    };
    const double through = cutting.through;
    food.window = [=, earlier = food.window](int frame) {
        if (frame <= work.begin)
            return earlier ? earlier(frame) : whole;
        const std::size_t turn = turnOn(work, count, frame);
        return Rect{whole.left, whole.top, edgeAfter(turn + (work.turn(turn, count).at(frame) >= through ? 1 : 0)),
                    whole.bottom};
    };

    const Point origin = food.pose(static_cast<int>(work.end)).at;
    const Layer slice = segment.food(segment.subject);
    const double lift = slice.footprint().value_or(Rect{}).bottom * cutting.lift;
    for (std::size_t index = 0; index < count; ++index) {
        const Span tipping = work.turn(index, count).part(through, 1);
        const Point from = origin + Point{(edgeAfter(index) + edgeAfter(index + 1)) / 2, -lift};
        const Point to = from + Point{cutting.out + (from.x - origin.x - whole.left) * cutting.outShare,
                                      index % 2 == 0 ? cutting.downward : cutting.upward};
        const FrameRange frames{static_cast<int>(std::ceil(tipping.begin)), endless};
        dish.show(slice, Depth::Food, frames,
                  [=](int frame) {
                      return Pose{.at = mix(from, to, tipping.at(frame, Ease::Out)),
                                  .turn = cutting.turn * tipping.hump(frame)};
                  })
            .rank = food.rank + (index % 2 == 0 ? cutting.rankHigh : cutting.rankLow);
    }
    segment.showTool(segment.tool("knife.level"), lead, Depth::Above, [=](const Layer& tool, int frame) {
        const std::size_t turn = turnOn(work, count, frame);
        const Span stroke = work.turn(turn, count);
        const double down = stroke.part(0, through).at(frame, Ease::In) - stroke.part(through, 1).smooth(frame);
        return holding(tool, "tip",
                       origin + Point{edgeAfter(turn + 1),
                                      std::lerp(whole.top - cutting.overTop, whole.bottom - cutting.overBottom, down)},
                       cutting.turnUp + cutting.turnDown * down);
    });
}

void roll(const Segment& segment) {
    Dish& dish = segment.dish;
    Puppet& lump = workpiece(segment);
    const Span lead = segment.lead(rolling.lead);
    const Span work = segment.after(lead);
    const Layer sheet = segment.food(segment.subject);
    const double growth = sheet.bounds().width() / std::max(1.0, lump.look.bounds().width());
    const Point middle = lump.pose(static_cast<int>(work.end)).at;
    lump.pose = [=, before = lump.pose](int frame) {
        Pose pose = before(frame);
        pose.scaleX *= std::lerp(1, growth, work.at(frame));
        pose.scaleY *= 1 - work.at(frame) / 2;
        pose.alpha *= 1 - work.part(rolling.fadeFrom, rolling.fadeTo).at(frame);
        return pose;
    };
    dish.endLastPiece(work.during().last);
    dish.addPiece(sheet, dish.mouth().shareOf(middle - dish.mouth().centre), work.onwards(),
                  [=](int frame) {
                      return Pose{.alpha = work.part(0, rolling.sheetShows).at(frame)}.scaled(
                          std::lerp(1 / growth, 1, work.at(frame)));
                  })
        .rank = dish.flatRank();
    segment.showTool(segment.tool("rolling-pin"), lead, Depth::Above, [=](const Layer& tool, int frame) {
        const double push = wave(std::max(0.0, frame - work.begin), rolling.period) *
                            (rolling.push + rolling.pushGrowth * work.at(frame));
        const Point along{-push / rolling.alongPush, push - rolling.height * (1 - work.at(frame))};
        return holding(tool, "tip", middle + along, rolling.turn).scaled(rolling.size);
    });
}

void stamp(const Segment& segment) {
    const Span lead = segment.lead(0);
    const Span work = segment.after(lead);
    const std::vector<Layer> shapes = segment.foods(segment.subject);
    const std::vector<Point> spots = segment.spots();
    const Entry* given = segment.entry.find("tool");
    const std::vector<Entry> tools = given ? given->asList() : std::vector{segment.entry.saying("cutter.round")};
    if (tools.empty())
        segment.entry.fail("the list of tools is empty");
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const Span turn = work.turn(index, spots.size());
        const Span lifting = turn.part(stamping.lifts, 1);
        const Way spot = segment.dish.landing(spots[index]);
        segment.dish.addPiece(
            shapes[index % shapes.size()], spots[index], turn.part(stamping.shows, 1).onwards(), [=](int frame) {
                return Pose{{0, -stamping.lift * lifting.hump(frame)}}.scaled(1 + stamping.swell * lifting.hump(frame));
            });
        if (const auto tool = segment.toolFrom(tools[index % tools.size()])) {
            segment.dish.show(*tool, Depth::Above, turn.during(), [=](int frame) {
                const double height = 1 - turn.part(0, stamping.down).at(frame, Ease::In) + lifting.at(frame, Ease::In);
                return holding(*tool, "tip", spot(frame) - Point{0, stamping.height * height}, stamping.turn * height);
            });
        }
    }
}

} // namespace tw::effects

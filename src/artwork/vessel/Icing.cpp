// Effects that put cream and glaze on a cake.
#include "artwork/vessel/Effects.h"
#include "artwork/vessel/Particles.h"

namespace tw::effects {
namespace {

/// The measures of the pictures in props/cake.
constexpr double creamHeight = 18;
constexpr double bandHeight = 30;
constexpr double icingHeight = 5;

/// Shows a picture of the top's size that spreads from the middle.
void spreadOverTop(const Segment& segment, const Layer& look, Span span) {
    const Oval top = segment.dish.mouth();
    segment.dish.show(look, Depth::Food, span.onwards(), [=](int frame) {
        return Pose{top.centre}.scaled(top.radius / layerRadius * (0.25 + 0.75 * span.at(frame, Ease::Out)));
    });
}

/// The spoonful that lands during the lead and is used up by the work.
void showDollop(const Segment& segment, const std::string& material, Span lead, Span work) {
    const Way middle = segment.dish.landing({});
    const double size = segment.dish.unit() * 1.15;
    const Span all{lead.begin, work.end};
    segment.dish.show(segment.picture("dollop.low@" + material), Depth::Inside, all.during(), [=](int frame) {
        const double used = work.at(frame);
        return Pose{middle(frame) - Point{0, 70 * (1 - lead.at(frame, Ease::In))}, size * (1 + used / 2),
                    size * (1 - used * 0.9), 0, 1 - work.part(0.35, 0.65).at(frame)};
    });
}

/// A blade goes to and fro, ever wider; a nozzle goes round.
Pose sweeping(const Layer& tool, const Oval& top, Span work, int frame) {
    const double time = std::max(0.0, frame - work.begin);
    const double reach = 0.25 + 0.55 * work.at(frame, Ease::Out);
    if (tool.anchor("spout"))
        return holding(tool, "tip", top.at({reach * wave(time + 4, 16), reach * wave(time, 16)}) - Point{0, 10}, 14);
    const double swing = wave(time, 13);
    return holding(tool, "tip", top.at({reach * swing - 0.1, 0.4 * reach * wave(time + 3, 13)}), 62 + 8 * swing);
}

/// Icing that runs down the side of the top tier. Returns the y of its lower edge on each frame.
std::function<double(int)> coverSide(const Segment& segment, const std::string& material, Span span) {
    Dish& dish = segment.dish;
    const Oval top = dish.mouth();
    const double scale = top.radius / layerRadius;
    const double lowest = std::max(top.centre.y, dish.tierFoot() - bandHeight * scale);
    const auto edge = [=](int frame) { return std::lerp(top.centre.y, lowest, span.at(frame)); };
    dish.show(segment.picture("coat.foot@" + material), Depth::Food, span.onwards(), [=](int frame) {
        return Pose{{top.centre.x, edge(frame)}}.scaled(scale);
    });
    // Each band hides the straight upper edge of the one below.
    for (int band = static_cast<int>((lowest - top.centre.y) / (bandHeight * scale)); band >= 0; --band) {
        const double y = top.centre.y + band * bandHeight * scale;
        const Span reached = span.part(lowest > top.centre.y ? (y - top.centre.y) / (lowest - top.centre.y) : 0, 1);
        dish.show(segment.picture("coat.band@" + material), Depth::Food, reached.onwards(), [=](int frame) {
            return Pose{
                {top.centre.x, std::max(top.centre.y, std::min(y, edge(frame) - 8 * scale))}, scale, scale * 0.96};
        });
    }
    return edge;
}

/// Reveals the look from left to right (or right to left) behind a nozzle that follows the path.
void pipeAlong(const Segment& segment, const Layer& look, const Entry& path, Span lead) {
    const double size = segment.dish.size();
    std::vector<Point> points;
    std::ranges::transform(path.items(), std::back_inserter(points),
                           [size](const Entry& point) { return point.point() * size; });
    if (points.size() < 2)
        path.fail("a path needs two points or more");
    const Span work = segment.after(lead);
    const auto nozzle = [=](int frame) {
        const double way = work.at(frame) * static_cast<double>(points.size() - 1);
        const auto leg = std::min(static_cast<std::size_t>(way), points.size() - 2);
        return mix(points[leg], points[leg + 1], way - static_cast<double>(leg));
    };
    const Point offset = segment.entry.point("spot") * size;
    const Point share = segment.dish.mouth().shareOf(offset);
    segment.dish.addPiece(look, share, work.onwards(), [](int) { return Pose{}; }).window =
        [=, whole = look.bounds(), rightwards = points.back().x > points.front().x](int frame) {
            Rect box = whole;
            if (frame < work.end)
                (rightwards ? box.right : box.left) = nozzle(frame).x;
            return box;
        };
    segment.showTool(
        segment.tool("piping-bag"), lead, Depth::Above,
        [=, origin = segment.dish.landing(share)](const Layer& tool, int frame) {
            return holding(tool, "tip", origin(frame) + nozzle(frame) - Point{0, 4}, 16 + 2 * wave(frame, 10));
        });
}

} // namespace

void spread(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const Span lead = segment.lead(0.15);
    const Span work = segment.after(lead);
    const auto tool = segment.tool("palette-knife");
    if (dish.hollow()) {
        segment.blend(work, material, "liquid");
        segment.raiseLevel(work, 0);
    } else {
        const double radius = std::min(dish.mouth().radius, layerRadius * dish.unit());
        dish.pile(segment.entry.number("height", creamHeight) * radius / layerRadius * 0.6, radius);
        const Entry* own = segment.entry.find("as");
        spreadOverTop(segment, own ? segment.thing(*own) : segment.picture("cream-layer@" + material), work);
    }
    if (!tool || !tool->anchor("spout"))
        showDollop(segment, material, lead, work);
    segment.showTool(tool, lead, Depth::Above, [=, top = dish.surface()](const Layer& look, int frame) {
        return sweeping(look, top(frame), work, frame);
    });
}

void coat(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const Span lead = segment.lead(0.12);
    const Span onTop = segment.after(lead).part(0, 0.35);
    const Span onSide = segment.after(onTop);
    dish.pile(icingHeight, dish.mouth().radius);
    const auto edge = coverSide(segment, material, onSide);
    spreadOverTop(segment, segment.picture("coat.top@" + material), onTop);
    showDollop(segment, material, lead, onTop);
    segment.showTool(segment.tool("palette-knife"), lead, Depth::Above,
                     [=, top = dish.mouth()](const Layer& tool, int frame) {
                         const double across = 0.85 * wave(frame - onSide.begin, 14);
                         const Point onWall = top.at({across, std::sqrt(1 - across * across)}) +
                                              Point{0, edge(frame) - top.centre.y + 24};
                         return mix(sweeping(tool, top, onTop, frame), holding(tool, "tip", onWall, 24 + 10 * across),
                                    onSide.part(0, 0.15).at(frame));
                     });
}

void glaze(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    dish.pile(icingHeight, dish.mouth().radius);
    const Span flow =
        segment.entry.find("from") ? tipAndStream(segment, {0, -0.1}, "stream.thick@" + material, 0.9) : segment.all;
    const Span onTop = flow.part(0, 0.4);
    const Span running{flow.part(0, 0.34).end, segment.all.end};
    const Oval top = dish.mouth();
    const double scale = top.radius / layerRadius;
    const double length = segment.entry.number("drip", 1);
    dish.show(segment.picture("glaze.drips@" + material), Depth::Food, running.onwards(), [=](int frame) {
        const double widening = 0.96 + 0.04 * running.part(0, 0.15).at(frame);
        return Pose{top.centre, scale * widening, scale * std::lerp(0.4, length, running.at(frame, Ease::Out))};
    });
    spreadOverTop(segment, segment.picture("glaze.top@" + material), onTop);
    if (segment.entry.find("from"))
        swell(segment, flow.part(0.15, 1), dish.landing({0, -0.1}), "ripple@" + material, Depth::Inside);
}

void pipe(const Segment& segment) {
    const Span lead = segment.lead(0.1);
    if (const Entry* path = segment.entry.find("path")) {
        pipeAlong(segment, segment.food(segment.subject), *path, lead);
        return;
    }
    const std::vector<Layer> looks = segment.foods(segment.subject);
    const std::vector<Point> spots = segment.spots();
    const Span work = segment.after(lead);
    std::vector<Way> tips;
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const Layer& look = looks[index % looks.size()];
        const Span growing = work.turn(index, spots.size()).part(index == 0 ? 0 : 0.3, 1);
        const Rect box = look.bounds();
        // A swirl stands on its spot; what is flat lies around it.
        const double foot = segment.entry.flag("flat") ? 0 : box.bottom * 0.6;
        const auto scale = [=](int frame) { return 0.2 + 0.8 * growing.at(frame, Ease::Out); };
        segment.dish.addPiece(look, spots[index], growing.onwards(), [=](int frame) {
            return Pose{{0, -foot * scale(frame)}}.scaled(scale(frame));
        });
        tips.emplace_back([=, spot = segment.dish.landing(spots[index])](int frame) {
            return spot(frame) + Point{0, (box.top * (foot > 0 ? 0.85 : 0.3) - foot) * scale(frame)};
        });
    }
    segment.showTool(segment.tool("piping-bag"), lead, Depth::Above, [=](const Layer& tool, int frame) {
        Point tip = tips.front()(frame);
        for (std::size_t index = 1; index < tips.size(); ++index) {
            const Span hop = work.turn(index, tips.size()).part(0, 0.3);
            tip = mix(tip, tips[index](frame), hop.smooth(frame)) - Point{0, 22 * hop.hump(frame)};
        }
        return holding(tool, "tip", tip, 14 + 2 * wave(frame, 10));
    });
}

} // namespace tw::effects

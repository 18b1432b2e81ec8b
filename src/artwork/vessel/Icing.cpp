// Effects that put cream and glaze on a cake.
#include "artwork/vessel/Effects.h"
#include "artwork/vessel/Particles.h"

namespace tw::effects {
namespace {

/// The measures of the pictures in props/cake.
constexpr double creamHeight = 18, bandHeight = 30, icingHeight = 5;

/// The spoonful: a little larger than the unit; it falls from this high, widens by half as it is used and flattens.
constexpr struct {
    double size = 1.15, fall = 70, flattening = 0.9;
    /// It fades over this share of the work.
    double fadeFrom = 0.35, fadeTo = 0.65;
} dollop;

/// A picture spreads over the top from this share of its size.
constexpr double spreadFrom = 0.25;

/// A blade or nozzle reaches ever wider, from this share of the radii to `reach + growth`.
constexpr struct {
    double reach = 0.25, growth = 0.55;
    /// A nozzle goes round with this period, this high over the top, and so turned.
    double nozzlePeriod = 16, nozzleLead = 4, nozzleHeight = 10, nozzleTurn = 14;
    /// A blade swings to and fro, a little left of the middle and less deep than wide.
    double bladePeriod = 13, bladeLead = 3, bladeLeft = 0.1, bladeDepth = 0.4, bladeTurn = 62, bladeSwingTurn = 8;
} sweep;

/// Each band of the side stands this far above the edge, a little flattened.
constexpr double bandOverEdge = 8, bandFlatness = 0.96;

/// A piping bag wobbles with this period and turn as it pipes.
constexpr struct {
    double period = 10, turn = 16, wobble = 2, overPath = 4;
    /// Over a swirl, it turns less.
    double swirlTurn = 14;
    /// Of several swirls, every one but the first starts to grow after this share of its turn; the bag hops to it
    /// over this share, and so high.
    double growFrom = 0.3, hop = 0.3, hopHeight = 22;
    /// A swirl grows from this share of its size.
    double from = 0.2, growth = 0.8;
    /// It stands this far up its picture; the nozzle stays so far into a swirl's top, or a flat one's.
    double foot = 0.6, swirlTip = 0.85, flatTip = 0.3;
} piping;

/// Spreading: the lead, and the cream's layer, which is this share of its height on a top.
constexpr double spreadLead = 0.15, creamLayerShare = 0.6;

/// Coating: the top takes this share of the work, then the side; the knife goes round the side with this period.
constexpr struct {
    double lead = 0.12, onTop = 0.35, reach = 0.85, period = 14, belowEdge = 24, turn = 24, turnAcross = 10;
    /// It goes from the top to the side over this share of the side.
    double toSide = 0.15;
} coating;

/// Glaze: its stream, where it lands, and the drips, which widen a little and run down.
constexpr struct {
    double width = 0.9;
    Point spot{0, -0.1};
    double onTop = 0.4, runsFrom = 0.34, dripWidth = 0.96, dripWidening = 0.04, wideningTo = 0.15, dripFrom = 0.4,
           ripplesFrom = 0.15;
} glazing;

constexpr double pipeLead = 0.1;

/// Shows a picture of the top's size that spreads from the middle.
void spreadOverTop(const Segment& segment, const Layer& look, Span span) {
    const Oval top = segment.dish.mouth();
    segment.dish.show(look, Depth::Food, span.onwards(), [=](int frame) {
        return Pose{top.centre}.scaled(top.radius / layerRadius *
                                       (spreadFrom + (1 - spreadFrom) * span.at(frame, Ease::Out)));
    });
}

/// The spoonful that lands during the lead and is used up by the work.
void showDollop(const Segment& segment, const std::string& material, Span lead, Span work) {
    const Way middle = segment.dish.landing({});
    const double size = segment.dish.unit() * dollop.size;
    const Span all{lead.begin, work.end};
    segment.dish.show(segment.picture("dollop.low@" + material), Depth::Inside, all.during(), [=](int frame) {
        const double used = work.at(frame);
        return Pose{middle(frame) - Point{0, dollop.fall * (1 - lead.at(frame, Ease::In))}, size * (1 + used / 2),
                    size * (1 - used * dollop.flattening), 0, 1 - work.part(dollop.fadeFrom, dollop.fadeTo).at(frame)};
    });
}

/// A blade goes to and fro, ever wider; a nozzle goes round.
Pose sweeping(const Layer& tool, const Oval& top, Span work, int frame) {
    const double time = std::max(0.0, frame - work.begin);
    const double reach = sweep.reach + sweep.growth * work.at(frame, Ease::Out);
    if (tool.anchor("spout")) {
        const Point round{reach * wave(time + sweep.nozzleLead, sweep.nozzlePeriod),
                          reach * wave(time, sweep.nozzlePeriod)};
        return holding(tool, "tip", top.at(round) - Point{0, sweep.nozzleHeight}, sweep.nozzleTurn);
    }
    const double swing = wave(time, sweep.bladePeriod);
    const Point across{reach * swing - sweep.bladeLeft,
                       sweep.bladeDepth * reach * wave(time + sweep.bladeLead, sweep.bladePeriod)};
    return holding(tool, "tip", top.at(across), sweep.bladeTurn + sweep.bladeSwingTurn * swing);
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
            return Pose{{top.centre.x, std::max(top.centre.y, std::min(y, edge(frame) - bandOverEdge * scale))},
                        scale,
                        scale * bandFlatness};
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
    segment.showTool(segment.tool("piping-bag"), lead, Depth::Above,
                     [=, origin = segment.dish.landing(share)](const Layer& tool, int frame) {
                         return holding(tool, "tip", origin(frame) + nozzle(frame) - Point{0, piping.overPath},
                                        piping.turn + piping.wobble * wave(frame, piping.period));
                     });
}

} // namespace

void spread(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const Span lead = segment.lead(spreadLead);
    const Span work = segment.after(lead);
    const auto tool = segment.tool("palette-knife");
    if (dish.hollow()) {
        segment.blend(work, material, "liquid");
        segment.raiseLevel(work, 0);
    } else {
        const double radius = std::min(dish.mouth().radius, layerRadius * dish.unit());
        dish.pile(segment.entry.number("height", creamHeight) * radius / layerRadius * creamLayerShare, radius);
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
    const Span lead = segment.lead(coating.lead);
    const Span onTop = segment.after(lead).part(0, coating.onTop);
    const Span onSide = segment.after(onTop);
    dish.pile(icingHeight, dish.mouth().radius);
    const auto edge = coverSide(segment, material, onSide);
    spreadOverTop(segment, segment.picture("coat.top@" + material), onTop);
    showDollop(segment, material, lead, onTop);
    segment.showTool(segment.tool("palette-knife"), lead, Depth::Above,
                     [=, top = dish.mouth()](const Layer& tool, int frame) {
                         const double across = coating.reach * wave(frame - onSide.begin, coating.period);
                         const Point onWall = top.at({across, std::sqrt(1 - across * across)}) +
                                              Point{0, edge(frame) - top.centre.y + coating.belowEdge};
                         return mix(sweeping(tool, top, onTop, frame),
                                    holding(tool, "tip", onWall, coating.turn + coating.turnAcross * across),
                                    onSide.part(0, coating.toSide).at(frame));
                     });
}

void glaze(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    dish.pile(icingHeight, dish.mouth().radius);
    const Span flow = segment.entry.find("from")
                          ? tipAndStream(segment, glazing.spot, "stream.thick@" + material, glazing.width)
                          : segment.all;
    const Span onTop = flow.part(0, glazing.onTop);
    const Span running{flow.part(0, glazing.runsFrom).end, segment.all.end};
    const Oval top = dish.mouth();
    const double scale = top.radius / layerRadius;
    const double length = segment.entry.number("drip", 1);
    dish.show(segment.picture("glaze.drips@" + material), Depth::Food, running.onwards(), [=](int frame) {
        const double widening =
            glazing.dripWidth + glazing.dripWidening * running.part(0, glazing.wideningTo).at(frame);
        return Pose{top.centre, scale * widening,
                    scale * std::lerp(glazing.dripFrom, length, running.at(frame, Ease::Out))};
    });
    spreadOverTop(segment, segment.picture("glaze.top@" + material), onTop);
    if (segment.entry.find("from"))
        swell(segment, flow.part(glazing.ripplesFrom, 1), dish.landing(glazing.spot), "ripple@" + material,
              Depth::Inside);
}

void pipe(const Segment& segment) {
    const Span lead = segment.lead(pipeLead);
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
        const Span growing = work.turn(index, spots.size()).part(index == 0 ? 0 : piping.growFrom, 1);
        const Rect box = look.bounds();
        // A swirl stands on its spot; what is flat lies around it.
        const double foot = segment.entry.flag("flat") ? 0 : box.bottom * piping.foot;
        const auto scale = [=](int frame) { return piping.from + piping.growth * growing.at(frame, Ease::Out); };
        segment.dish.addPiece(look, spots[index], growing.onwards(), [=](int frame) {
            return Pose{{0, -foot * scale(frame)}}.scaled(scale(frame));
        });
        tips.emplace_back([=, spot = segment.dish.landing(spots[index])](int frame) {
            return spot(frame) +
                   Point{0, (box.top * (foot > 0 ? piping.swirlTip : piping.flatTip) - foot) * scale(frame)};
        });
    }
    segment.showTool(segment.tool("piping-bag"), lead, Depth::Above, [=](const Layer& tool, int frame) {
        Point tip = tips.front()(frame);
        for (std::size_t index = 1; index < tips.size(); ++index) {
            const Span hop = work.turn(index, tips.size()).part(0, piping.hop);
            tip = mix(tip, tips[index](frame), hop.smooth(frame)) - Point{0, piping.hopHeight * hop.hump(frame)};
        }
        return holding(tool, "tip", tip, piping.swirlTurn + piping.wobble * wave(frame, piping.period));
    });
}

} // namespace tw::effects

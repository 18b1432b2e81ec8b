// Effects that tip a container over the dish.
#include "artwork/PropName.h"
#include "artwork/vessel/Effects.h"
#include "artwork/vessel/Particles.h"

namespace tw::effects {
namespace {

/// The way from the origin of the picture `stream` to its tip.
constexpr Point streamFall{-34, 200};
/// Between upright, where an item stands without an accelerometer, and the turn that a tilt gives it.
constexpr double parkedTurn = -45;
constexpr double shakerTurn = -125;

/// Wide containers pour over their side sooner than bottles do through their neck.
double pouringTurn(const Layer& container) {
    const Point spout = container.anchor("spout").value_or(Point{0, -1});
    if (spout.y > 0)
        return 12; // A nozzle, which points down already.
    return -spout.x > -spout.y * 0.8 ? -64 : -spout.x > -spout.y * 0.4 ? -92 : -108;
}

Point spoutOver(const Segment& segment, Point share) {
    const Dish& dish = segment.dish;
    const Oval& mouth = dish.mouth();
    const double height = dish.hollow() ? mouth.radius * Oval::flatness + 62 : 150;
    return {mouth.at(share).x - streamFall.x, mouth.centre.y - segment.entry.number("height", height)};
}

/// The container as it pours. A prop's part `tipped`, in which the liquid lies level, stands in for it.
Layer tippedLook(const Segment& segment, const Layer& container) {
    const Entry& from = segment.entry["from"];
    Entry child = from.isWord() ? from.under("prop") : from;
    const Entry* prop = child.isMap() ? child.find("prop") : nullptr;
    if (!prop || !prop->isWord())
        return container;
    const PropName tipped = PropName::parse(prop->word()).withPart("tipped");
    if (!segment.dish.compiler().hasPicture(tipped.untinted().text()))
        return container;
    child.set("prop", prop->saying(tipped.text()));
    return segment.thing(child);
}

/// Brings the container from where the step parked it to its work, and on to where the step takes it back.
Span showContainer(const Segment& segment, const Layer& container, double firstTurn, std::function<Pose(int)> working) {
    const Span lead = segment.lead(0.2);
    const Span leave{segment.all.end - std::min(7.0, segment.after(lead).length() / 4), segment.all.end};
    const Entry& vessel = segment.dish.entry();
    const Pose parked{.at = segment.park(), .turn = segment.fromHome() ? 0 : firstTurn};
    Pose gone{.at = segment.fromHome() ? parked.at : vessel.point("rest", {120, -80})};
    if (!segment.entry.flag("returns", vessel.flag("returns", true))) {
        gone = working(leave.firstFrame());
        gone = {.at = gone.at + Point{70, -50}, .turn = gone.turn / 2, .alpha = 0};
    }
    const auto moving = [=, pose = std::move(working)](int frame) {
        return mix(mix(parked, pose(frame), lead.at(frame, Ease::Out)), gone, leave.smooth(frame));
    };
    const Entry* emptied = segment.entry.find("emptied");
    segment.dish.show(emptied ? segment.thing(*emptied) : container, Depth::Above, leave.during(), moving);
    segment.dish.show(tippedLook(segment, container), Depth::Above, {segment.all.firstFrame(), leave.firstFrame() - 1},
                      moving);
    return {lead.end, leave.begin};
}

void growPiece(const Segment& segment, Span span, Point share, const std::string& picture, double size) {
    const double scale = size * segment.dish.unit();
    segment.dish.addPiece(segment.picture(picture), share, span.onwards(), [=](int frame) {
        const double grown = span.at(frame, Ease::Out);
        return Pose{.scaleX = scale * (0.3 + 0.7 * grown), .scaleY = scale * (0.15 + 0.85 * grown)};
    });
}

} // namespace

Tipping tipContainer(const Segment& segment, Point share) {
    const Point spout = spoutOver(segment, share);
    const Entry* from = segment.entry.find("from");
    if (!from)
        return {segment.after(segment.lead(0)), spout};
    const Layer container = segment.thing(*from);
    const double turn = segment.entry.number("tilt", pouringTurn(container));
    const Span all = segment.all;
    const Span tipped = showContainer(segment, container, turn > 0 ? 0 : parkedTurn, [=](int frame) {
        return holding(container, "spout", spout, turn + 6 - 14 * all.at(frame));
    });
    return {tipped, spout};
}

Span tipAndStream(const Segment& segment, Point share, const std::string& stream, double width) {
    const auto [flow, spout] = tipContainer(segment, share);
    const double edge = std::min(3.0, flow.length() / 4);
    const Span falling{flow.begin - 1, flow.begin + edge};
    const Span thinning{flow.end - edge, flow.end + 1};
    const Way end = segment.dish.landing(share);
    const FrameRange frames{falling.firstFrame(), std::min(thinning.during().last, segment.all.during().last)};
    segment.dish.show(segment.picture(stream), Depth::Inside, frames, [=, from = spout](int frame) {
        const double thickness = width * (1 - 0.75 * thinning.at(frame)) * (1 + 0.05 * wave(frame, 6));
        const double reach = (end(frame).y - from.y) / streamFall.y * falling.at(frame);
        // A thin stream arcs less; leaning it keeps its foot on the spot.
        const double lean = std::atan2(streamFall.x * (thickness - 1), end(frame).y - from.y) * 180 / std::numbers::pi;
        return Pose{from, thickness, reach, lean, 1 - thinning.at(frame, Ease::In)};
    });
    if (stream.starts_with("stream.powder"))
        rain(segment, flow, spout + Point{-12, 6}, share,
             {segment.picture("speck.grain" + stream.substr(stream.find('@')))}, 0.3);
    return {falling.end - 1, std::min(thinning.end, segment.all.end)};
}

void pour(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const double amount = segment.entry.number("amount", 1);
    const bool thick = segment.entry.flag("thick");
    const bool fills = dish.hollow() && (dish.empty() || dish.material() == material || segment.entry.find("into"));
    const Point share = fills && !segment.entry.find("spot") ? Point{0, -0.1} : segment.spot();
    const Span flow = tipAndStream(segment, share, (thick ? "stream.thick@" : "stream.liquid@") + material,
                                   std::clamp(0.4 + 0.6 * amount, 0.5, 1.3));
    if (!fills)
        growPiece(segment, flow, share, "puddle@" + material, 0.3 + 0.5 * amount);
    else if (dish.empty() || segment.entry.find("into"))
        segment.blend(flow, segment.entry.word("into", material), "liquid");
    segment.raiseLevel(flow, (fills ? 0.25 : 0.1) * amount);

    const Way foot = dish.landing(share);
    const double size = dish.unit() * std::min(1.0, amount) * (thick ? 0.55 : 0.3);
    dish.show(segment.picture((thick ? "dollop.low@" : "puddle@") + material), Depth::Inside, flow.during(),
              [=](int frame) {
                  const double swollen = std::min(1.0, 2.5 * flow.hump(frame));
                  return Pose{foot(frame), size * (1.1 + 0.08 * wave(frame, 7)), size * swollen, 0, swollen};
              });
    if (fills)
        swell(segment, flow.part(0.25, 1), foot, "ripple@" + dish.material(), Depth::Surface);
    if (!thick)
        splash(segment, flow, foot, "speck.drop@" + material, 0.5 * amount);
}

void powder(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const double amount = segment.entry.number("amount", 1);
    const Point share = segment.spot();
    const Span flow =
        tipAndStream(segment, share, "stream.powder@" + material, std::clamp(0.4 + 0.6 * amount, 0.5, 1.2));
    if (segment.entry.find("into"))
        segment.blend(flow, segment.entry["into"].word(), "powder");
    else if (dish.hollow() && dish.empty() && !dish.lastPiece())
        dish.fill(flow, material, segment.entry.word("texture", "powder"), segment.entry);
    growPiece(segment, flow, share, "mound@" + material, 0.32 + 0.5 * amount);
    segment.raiseLevel(flow, 0.1 * amount);
    const Way foot = dish.landing(share);
    swell(
        segment, flow,
        [=](int frame) {
            return foot(frame) - Point{0, 18 + 30 * amount * flow.at(frame)};
        },
        "puff@" + material, Depth::Inside);
}

void shake(const Segment& segment) {
    const std::string& material = segment.subject.word();
    const Entry* bits = segment.entry.find("bits");
    const Point share = bits ? Point{} : segment.spot();
    const Point spout = spoutOver(segment, share) + Point{0, 8};
    Span flow = segment.all;
    if (const Entry* from = segment.entry.find("from")) {
        const Layer shaker = segment.thing(*from);
        const double turn = segment.entry.number("tilt", shakerTurn);
        flow = showContainer(segment, shaker, turn, [=](int frame) {
            const double jerk = wave(frame, 8);
            return holding(shaker, "spout", spout + Point{-8, 14} * jerk, turn - 8 * jerk);
        });
    }
    const auto grains = bits ? segment.foods(*bits) : std::vector{segment.picture("speck.grain@" + material)};
    rain(segment, {flow.begin, segment.all.end}, spout + Point{-6, 10}, share, grains, bits ? 0.7 : 0.22);
    if (!bits)
        growPiece(segment, flow.part(0.1, 1), share, "mound@" + material, 0.44 * segment.entry.number("amount", 1));
}

} // namespace tw::effects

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

/// How far a container turns to pour, by how its spout lies.
constexpr struct {
    /// A nozzle points down already.
    double nozzle = 12;
    /// Sideways over upwards, beyond which a spout counts as wide, or as middling.
    double wideSlope = 0.8, middlingSlope = 0.4, wide = -64, middling = -92, narrow = -108;
    /// It starts this much short of the turn, and goes on by `pouringSwing` while it pours.
    double overTurn = 6, pouringSwing = 14;
} tilt;

/// How a container is brought to its work and taken back.
constexpr struct {
    /// The spout stands this high over the rim of a hollow vessel, or over a flat one.
    double overRim = 62, overFlat = 150;
    /// Of the segment, to come in.
    double lead = 0.2;
    /// Frames to leave, at most a quarter of the work.
    double longestLeave = 7, leaveShare = 4;
    Point rest{120, -80};
    /// A container that does not return drifts off so, fading, with half its turn.
    Point drift{70, -50};
    double driftTurnShare = 2;
} handling;

/// A heap or puddle grows from this share of its size, across and up.
constexpr struct { double fromWidth = 0.3, widthGrowth = 0.7, fromHeight = 0.15, heightGrowth = 0.85; } growing;

/// The stream: it falls and thins over a few frames at each end, and wobbles as it runs.
constexpr struct {
    double longestEdge = 3, edgeShare = 4, thinnedBy = 0.75, wobble = 0.05, wobblePeriod = 6;
    /// Grains of a powder leave the spout a little behind the stream, and spread so far.
    Point grainsFromSpout{-12, 6};
    double grainSpread = 0.3;
} streaming;

/// A pour: the stream is as wide as `width + widthPerAmount * amount`, within the bounds.
constexpr struct {
    double width = 0.4, widthPerAmount = 0.6, narrowest = 0.5, widest = 1.3;
    /// Where a pour that fills the vessel lands.
    Point fillingSpot{0, -0.1};
    double puddle = 0.3, puddlePerAmount = 0.5, fillingRise = 0.25, puddleRise = 0.1;
    /// The foot of the stream, of a thick and of a thin pour.
    double thickFoot = 0.55, thinFoot = 0.3;
    /// The foot swells this fast to its size, and breathes by this much.
    double footSwelling = 2.5, footWidth = 1.1, footBreath = 0.08, footBreathPeriod = 7;
    /// Ripples start after this share of the flow.
    double ripplesFrom = 0.25, splashRate = 0.5;
} pouring;

/// A powder: as a pour, but narrower at most, and it puffs as it lands.
constexpr struct {
    double widest = 1.2, mound = 0.32, moundPerAmount = 0.5, rise = 0.1;
    /// The puff hangs so high over the foot, and rises with the amount.
    double puffHeight = 18, puffRise = 30;
} powdering;

/// A shaker jerks as it shakes.
constexpr struct {
    /// Its spout is this much lower than a pouring one, and jerks along `jerk`.
    Point lower{0, 8};
    double jerkPeriod = 8;
    Point jerk{-8, 14};
    double jerkTurn = 8;
    Point grainsFromSpout{-6, 10};
    double bitSpread = 0.7, grainSpread = 0.22;
    /// The mound starts after this share of the flow.
    double moundFrom = 0.1, mound = 0.44;
} shaking;

/// Wide containers pour over their side sooner than bottles do through their neck.
double pouringTurn(const Layer& container) {
    const Point spout = container.anchor("spout").value_or(Point{0, -1});
    if (spout.y > 0)
        return tilt.nozzle;
    return -spout.x > -spout.y * tilt.wideSlope       ? tilt.wide
           : -spout.x > -spout.y * tilt.middlingSlope ? tilt.middling
                                                      : tilt.narrow;
}

Point spoutOver(const Segment& segment, Point share) {
    const Dish& dish = segment.dish;
    const Oval& mouth = dish.mouth();
    const double height = dish.hollow() ? mouth.radius * Oval::flatness + handling.overRim : handling.overFlat;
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
    const Span lead = segment.lead(handling.lead);
    const Span leave{segment.all.end -
                         std::min(handling.longestLeave, segment.after(lead).length() / handling.leaveShare),
                     segment.all.end};
    const Entry& vessel = segment.dish.entry();
    const Pose parked{.at = segment.park(), .turn = segment.fromHome() ? 0 : firstTurn};
    Pose gone{.at = segment.fromHome() ? parked.at : vessel.point("rest", handling.rest)};
    if (!segment.entry.flag("returns", vessel.flag("returns", true))) {
        gone = working(leave.firstFrame());
        gone = {.at = gone.at + handling.drift, .turn = gone.turn / handling.driftTurnShare, .alpha = 0};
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
        return Pose{.scaleX = scale * (growing.fromWidth + growing.widthGrowth * grown),
                    .scaleY = scale * (growing.fromHeight + growing.heightGrowth * grown)};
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
        return holding(container, "spout", spout, turn + tilt.overTurn - tilt.pouringSwing * all.at(frame));
    });
    return {tipped, spout};
}

Span tipAndStream(const Segment& segment, Point share, const std::string& stream, double width) {
    const auto [flow, spout] = tipContainer(segment, share);
    const double edge = std::min(streaming.longestEdge, flow.length() / streaming.edgeShare);
    const Span falling{flow.begin - 1, flow.begin + edge};
    const Span thinning{flow.end - edge, flow.end + 1};
    const Way end = segment.dish.landing(share);
    const FrameRange frames{falling.firstFrame(), std::min(thinning.during().last, segment.all.during().last)};
    segment.dish.show(segment.picture(stream), Depth::Inside, frames, [=, from = spout](int frame) {
        const double thickness = width * (1 - streaming.thinnedBy * thinning.at(frame)) *
                                 (1 + streaming.wobble * wave(frame, streaming.wobblePeriod));
        const double reach = (end(frame).y - from.y) / streamFall.y * falling.at(frame);
        // A thin stream arcs less; leaning it keeps its foot on the spot.
        const double lean = std::atan2(streamFall.x * (thickness - 1), end(frame).y - from.y) * 180 / std::numbers::pi;
        return Pose{from, thickness, reach, lean, 1 - thinning.at(frame, Ease::In)};
    });
    if (stream.starts_with("stream.powder"))
        rain(segment, flow, spout + streaming.grainsFromSpout, share,
             {segment.picture("speck.grain" + stream.substr(stream.find('@')))}, streaming.grainSpread);
    return {falling.end - 1, std::min(thinning.end, segment.all.end)};
}

void pour(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const double amount = segment.entry.number("amount", 1);
    const bool thick = segment.entry.flag("thick");
    const bool fills = dish.hollow() && (dish.empty() || dish.material() == material || segment.entry.find("into"));
    const Point share = fills && !segment.entry.find("spot") ? pouring.fillingSpot : segment.spot();
    const Span flow =
        tipAndStream(segment, share, (thick ? "stream.thick@" : "stream.liquid@") + material,
                     std::clamp(pouring.width + pouring.widthPerAmount * amount, pouring.narrowest, pouring.widest));
    if (!fills)
        growPiece(segment, flow, share, "puddle@" + material, pouring.puddle + pouring.puddlePerAmount * amount);
    else if (dish.empty() || segment.entry.find("into"))
        segment.blend(flow, segment.entry.word("into", material), "liquid");
    segment.raiseLevel(flow, (fills ? pouring.fillingRise : pouring.puddleRise) * amount);

    const Way foot = dish.landing(share);
    const double size = dish.unit() * std::min(1.0, amount) * (thick ? pouring.thickFoot : pouring.thinFoot);
    dish.show(segment.picture((thick ? "dollop.low@" : "puddle@") + material), Depth::Inside, flow.during(),
              [=](int frame) {
                  const double swollen = std::min(1.0, pouring.footSwelling * flow.hump(frame));
                  const double breath = pouring.footBreath * wave(frame, pouring.footBreathPeriod);
                  return Pose{foot(frame), size * (pouring.footWidth + breath), size * swollen, 0, swollen};
              });
    if (fills)
        swell(segment, flow.part(pouring.ripplesFrom, 1), foot, "ripple@" + dish.material(), Depth::Surface);
    if (!thick)
        splash(segment, flow, foot, "speck.drop@" + material, pouring.splashRate * amount);
}

void powder(const Segment& segment) {
    Dish& dish = segment.dish;
    const std::string& material = segment.subject.word();
    const double amount = segment.entry.number("amount", 1);
    const Point share = segment.spot();
    const Span flow =
        tipAndStream(segment, share, "stream.powder@" + material,
                     std::clamp(pouring.width + pouring.widthPerAmount * amount, pouring.narrowest, powdering.widest));
    if (segment.entry.find("into"))
        segment.blend(flow, segment.entry["into"].word(), "powder");
    else if (dish.hollow() && dish.empty() && !dish.lastPiece())
        dish.fill(flow, material, segment.entry.word("texture", "powder"), segment.entry);
    growPiece(segment, flow, share, "mound@" + material, powdering.mound + powdering.moundPerAmount * amount);
    segment.raiseLevel(flow, powdering.rise * amount);
    const Way foot = dish.landing(share);
    swell(
        segment, flow,
        [=](int frame) {
            return foot(frame) - Point{0, powdering.puffHeight + powdering.puffRise * amount * flow.at(frame)};
        },
        "puff@" + material, Depth::Inside);
}

void shake(const Segment& segment) {
    const std::string& material = segment.subject.word();
    const Entry* bits = segment.entry.find("bits");
    const Point share = bits ? Point{} : segment.spot();
    const Point spout = spoutOver(segment, share) + shaking.lower;
    Span flow = segment.all;
    if (const Entry* from = segment.entry.find("from")) {
        const Layer shaker = segment.thing(*from);
        const double turn = segment.entry.number("tilt", shakerTurn);
        flow = showContainer(segment, shaker, turn, [=](int frame) {
            const double jerk = wave(frame, shaking.jerkPeriod);
            return holding(shaker, "spout", spout + shaking.jerk * jerk, turn - shaking.jerkTurn * jerk);
        });
    }
    const auto grains = bits ? segment.foods(*bits) : std::vector{segment.picture("speck.grain@" + material)};
    rain(segment, {flow.begin, segment.all.end}, spout + shaking.grainsFromSpout, share, grains,
         bits ? shaking.bitSpread : shaking.grainSpread);
    if (!bits)
        growPiece(segment, flow.part(shaking.moundFrom, 1), share, "mound@" + material,
                  shaking.mound * segment.entry.number("amount", 1));
}

} // namespace tw::effects

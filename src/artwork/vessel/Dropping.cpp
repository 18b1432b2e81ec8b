// Effects in which something solid falls onto the dish.
#include "artwork/PropName.h"
#include "artwork/Repetition.h"
#include "artwork/vessel/Effects.h"
#include "artwork/vessel/Particles.h"

namespace tw::effects {
namespace {

constexpr double aboveOtherPieces = 2;
constexpr double tossHeight = 210;

/// How a piece falls and settles.
constexpr struct {
    /// It squashes by this share as it lands, and springs back.
    double squash = 0.1;
    /// A thing stands this far up its footprint, or sinks deeper into a filled vessel.
    double standing = 0.85, sunk = 0.6;
    /// Frames to settle after it lands, and for a liquid to splash.
    double settle = 5, splashing = 9, splashRate = 1.5;
    /// A fall lasts at most so many frames, and otherwise this share of the segment.
    double longestFall = 10, fallShare = 0.65;
    /// Of several pieces, each falls for at most so many frames, and at most half the flow.
    double longestEach = 8;
    /// From above the mouth, at this offset from the spot.
    Point above{30, -150};
    double rise = 0.04;
} falling;

/// An egg is knocked on the rim, held over the spot, and pulled apart; white and yolk run out.
constexpr struct {
    double lead = 0.2;
    /// Frames to lift it from the rim, at most a quarter of the rest.
    double longestLift = 7, liftShare = 4, parkedTurn = -120;
    /// On the rim: at this share of the mouth's radius, this high, and so turned.
    Point rimShare{0.98, 0};
    Point overRim{0, -50};
    double rimTurn = -80;
    /// Over the spot: this high above the back of the mouth.
    double overMouth = 74, overTurn = -90;
    /// It bounces this high between the knocks.
    double knockBounce = 70;
    /// The halves part over this share of the opening, and go over the last part of it.
    double partingEnd = 0.35, goingFrom = 0.7;
    Point parting{30, -14};
    Point going{50, -40};
    double halfTurn = 42;
    /// The white runs over the opening's share from `runFrom` to `runTo`, and thins from `thinFrom`.
    double fallFrom = 0.05, fallTo = 0.55, runTo = 0.7, thinFrom = 0.3, whiteWidth = 1.5, whiteThinning = 1.2;
    /// The height of the picture `stream`.
    double streamLength = 200;
    Point whiteFromShell{32, 4};
    double whiteAlpha = 0.85;
    /// The yolk falls at this size, and stretches.
    double yolkSize = 0.9, yolkStretch = 0.2;
    /// The egg lies a little larger than the dish's unit, at most whole size, and flattened.
    double lyingSize = 1.05, lyingFlatness = 0.86, settledShare = 0.6, rise = 0.08, splashRate = 0.8;
} cracking;

/// A layer stacks onto the dish over its shadow.
constexpr struct {
    double settle = 6;
    /// The shadow: offset, and the radii of the picture.
    Point shadowOffset{6, 6};
    double shadowWidth = 82, shadowHeight = 62;
    /// Radii differ by more than this where a layer is a tier of its own.
    double sameRadius = 1;
    /// It squashes by this share of a piece's squash, after falling so far.
    double squashShare = 0.6, fallHeight = 110;
} stacking;

/// Bits reach this share of the radius of a hollow or a flat dish.
constexpr double hollowReach = 0.8, flatReach = 0.88;
/// Unless the scene says, so many bits, turned within so many degrees.
constexpr int usualBits = 24;
constexpr double usualBitTurn = 80;

Pose squashed(Span settling, int frame) {
    const double squash = falling.squash * settling.hump(frame);
    return {.scaleX = 1 + squash, .scaleY = 1 - squash};
}

/// The thing, with the point on which it stands as its origin. In a filled vessel it lies a little deeper.
Layer onItsFoot(Layer thing, bool sunk) {
    if (const auto foot = thing.footprint())
        thing.pose.at.y -= foot->bottom * (sunk ? falling.sunk : falling.standing);
    return nest({.layers = {std::move(thing)}});
}

/// A piece that falls from a point to its spot, and stays.
void letFall(const Segment& segment, const Layer& look, Point share, Point from, Span fall) {
    const Span settling{fall.end - 1, std::min(fall.end + falling.settle, segment.all.end)};
    const Way spot = segment.dish.landing(share);
    const double toss = segment.fromHome() ? tossHeight : 0;
    Puppet& piece = segment.dish.addPiece(look, share, fall.onwards(), [=](int frame) {
        const Point way = from - spot(frame);
        Pose pose = squashed(settling, frame);
        pose.at = {way.x * (1 - fall.at(frame, Ease::Out)), way.y * (1 - fall.at(frame, Ease::In))};
        pose.at.y -= toss * fall.hump(frame);
        return pose;
    });
    if (segment.entry.flag("flat"))
        piece.rank = segment.dish.flatRank();
    if (!segment.dish.empty() && segment.dish.texture() == "liquid")
        splash(segment, {fall.end - 1, std::min(fall.end + falling.splashing, segment.all.end)}, spot,
               "speck.drop@" + segment.dish.material(), falling.splashRate);
}

/// Until the frame that `start` names, or most of the segment.
Span fallOf(const Segment& segment) {
    const Span all = segment.all;
    return segment.entry.find("start")
               ? segment.lead(0)
               : Span{all.begin, all.begin + std::min(falling.longestFall, all.length() * falling.fallShare)};
}

} // namespace

void drop(const Segment& segment) {
    std::vector<Layer> looks = segment.foods(segment.subject);
    if (!segment.entry.flag("flat")) {
        for (Layer& look : looks)
            look = onItsFoot(look, !segment.dish.empty());
    }
    const std::vector<Point> spots = segment.spots();
    const bool tipped = segment.entry.find("from") != nullptr;
    const auto [flow, spout] = tipped ? tipContainer(segment, {}) : Tipping{segment.all, {}};
    for (std::size_t index = 0; index < spots.size(); ++index) {
        Span fall = tipped ? flow : fallOf(segment);
        if (spots.size() > 1) {
            const double life = std::min(falling.longestEach, flow.length() / 2);
            const double begin = Span{flow.begin, flow.end - life}.turn(index, spots.size()).begin;
            fall = {begin, begin + life};
        }
        const Point above = segment.fromHome() ? segment.park() : segment.dish.mouth().at(spots[index]) + falling.above;
        letFall(segment, looks[index % looks.size()], spots[index], tipped ? spout : above, fall);
    }
    segment.raiseLevel(segment.all.part(0.5, 1), falling.rise);
}

void crack(const Segment& segment) {
    Dish& dish = segment.dish;
    const PropName egg = PropName::parse(segment.subject.word());
    const Span lead = segment.lead(cracking.lead);
    const double usualOpening =
        lead.end + std::min(cracking.longestLift, segment.after(lead).length() / cracking.liftShare);
    const Span lift{lead.end, segment.entry.number("open", usualOpening)};
    const Span opened = segment.after(lift);

    const Point share = segment.spot();
    const Oval& mouth = dish.mouth();
    const Pose parked{.at = segment.park(), .turn = cracking.parkedTurn};
    const Pose onRim{.at = mouth.at(cracking.rimShare) + cracking.overRim, .turn = cracking.rimTurn};
    const Pose over{.at = {mouth.at(share).x, mouth.at({0, -1}).y - cracking.overMouth}, .turn = cracking.overTurn};
    const Span approach{lead.begin, segment.entry.number("knock", lead.end)};
    const Span rebound{approach.end, lead.end};
    dish.show(segment.picture(egg.text()), Depth::Above, lead.during(), [=](int frame) {
        Pose pose = mix(parked, onRim, approach.at(frame));
        pose.at.y -= cracking.knockBounce * (frame > approach.end ? rebound : approach).hump(frame);
        return pose;
    });
    dish.show(segment.picture(egg.withPart("cracked").text()), Depth::Above,
              {lead.during().last + 1, opened.firstFrame() - 1},
              [=](int frame) { return mix(onRim, over, lift.smooth(frame)); });
    for (const auto& [part, side] : {std::pair{"left", -1.0}, {"right", 1.0}}) {
        dish.show(segment.picture(egg.withPart(part).text()), Depth::Above, opened.during(),
                  [=, way = side](int frame) {
                      const double apart = opened.part(0, cracking.partingEnd).at(frame, Ease::Out);
                      const double gone = opened.part(cracking.goingFrom, 1).at(frame);
                      const Point offset{way * (cracking.parting.x * apart + cracking.going.x * gone),
                                         cracking.parting.y * apart + cracking.going.y * gone};
                      return Pose{.at = over.at + offset, .turn = -way * cracking.halfTurn * apart, .alpha = 1 - gone};
                  });
    }

    const Span fall = opened.part(cracking.fallFrom, cracking.fallTo);
    const Span landed{fall.end - 1, opened.end};
    const Way spot = dish.landing(share);
    dish.show(segment.picture("stream.liquid@eggwhite"), Depth::Inside,
              opened.part(cracking.fallFrom, cracking.runTo).during(), [=](int frame) {
                  const double width =
                      cracking.whiteWidth -
                      cracking.whiteThinning * opened.part(cracking.thinFrom, cracking.runTo).at(frame);
                  const double reach = (spot(frame).y - over.at.y) / cracking.streamLength * fall.at(frame, Ease::In);
                  const Point from{cracking.whiteFromShell.x * width, cracking.whiteFromShell.y};
                  return Pose{over.at + from, width, reach, 0, cracking.whiteAlpha};
              });
    dish.show(segment.picture("egg.yolk"), Depth::Inside, fall.during(), [=](int frame) {
        const double stretch = cracking.yolkStretch * fall.at(frame);
        return Pose{mix(over.at, spot(frame), fall.at(frame, Ease::In)), cracking.yolkSize - stretch,
                    cracking.yolkSize + stretch};
    });
    if (dish.hollow() && dish.empty())
        dish.fill(landed, "eggwhite", "liquid", segment.entry);
    const double size = std::min(1.0, dish.unit() * cracking.lyingSize);
    // On its own white a yolk lies alone; on anything else the whole egg, or the look that the scene gives it.
    const Entry* lyingLook = segment.entry.find("lying");
    const Layer lying = dish.material() == "eggwhite" ? segment.picture("egg.yolk")
                        : lyingLook                   ? segment.thing(*lyingLook)
                                                      : segment.picture("egg.raw");
    dish.addPiece(lying, share, {fall.during().last + 1, endless}, [=](int frame) {
        Pose pose = squashed(landed.part(0, cracking.settledShare), frame).scaled(size);
        pose.scaleY *= cracking.lyingFlatness;
        return pose;
    });
    segment.raiseLevel(landed.part(0, cracking.settledShare), cracking.rise);
    splash(segment, landed, spot, "speck.drop@" + (dish.empty() ? "eggwhite" : dish.material()), cracking.splashRate);
}

void stack(const Segment& segment) {
    Dish& dish = segment.dish;
    const Layer look = segment.thing(segment.subject);
    const auto [prop, matrix] = look.firstProp();
    const auto* ownHeight = prop ? prop->anchor("height", 1) : nullptr;
    const double size = dish.unit();
    const double height = size * segment.entry.number("height", ownHeight ? ownHeight->front() * matrix.d : 0);
    const Point ground = dish.mouth().centre;
    const Span fall = fallOf(segment);
    const Span settling{fall.end - 1, std::min(fall.end + stacking.settle, segment.all.end)};

    const double radius = layerRadius * size * std::abs(matrix.a);
    const bool ownTier = std::abs(radius - dish.mouth().radius) > stacking.sameRadius;
    dish.pile(height, radius);
    if (ownTier) {
        dish.show(segment.picture(contactShadow), Depth::Food, fall.onwards(), [=](int frame) {
            return Pose{ground + stacking.shadowOffset, radius / stacking.shadowWidth, radius / stacking.shadowHeight,
                        0, fall.at(frame, Ease::In)};
        });
    }
    dish.show(look, Depth::Food, fall.onwards(), [=](int frame) {
        Pose pose = mix(Pose{}, squashed(settling, frame), stacking.squashShare);
        pose.at = ground - Point{0, height * pose.scaleY + stacking.fallHeight * (1 - fall.at(frame, Ease::In))};
        return pose.scaled(size);
    });
}

void strewBits(const Segment& segment, Span span) {
    const Entry* bits = segment.entry.find("bits");
    if (!bits)
        return;
    const std::vector<Layer> looks = segment.foods(*bits);
    const double reach = segment.dish.hollow() ? hollowReach : flatReach;
    const auto spots = strew(segment.entry.integer("count", usualBits), {reach, reach},
                             segment.entry.number("turn", usualBitTurn), static_cast<int>(segment.all.end));
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const Span appearing = span.turn(index, spots.size());
        segment.dish
            .addPiece(looks[index % looks.size()], spots[index].offset, appearing.onwards(),
                      [turn = spots[index].turn](int) { return Pose{.turn = turn}; })
            .rank += aboveOtherPieces;
    }
}

} // namespace tw::effects

// Effects in which something solid falls onto the dish.
#include "artwork/PropName.h"
#include "artwork/Repetition.h"
#include "artwork/vessel/Effects.h"
#include "artwork/vessel/Particles.h"

namespace tw::effects {
namespace {

constexpr double aboveOtherPieces = 2;
constexpr double tossHeight = 210;

/// Squashes to 110 by 90 per cent and springs back.
Pose squashed(Span settling, int frame) {
    const double squash = 0.1 * settling.hump(frame);
    return {.scaleX = 1 + squash, .scaleY = 1 - squash};
}

/// The thing, with the point on which it stands as its origin. In a filled vessel it lies a little deeper.
Layer onItsFoot(Layer thing, bool sunk) {
    if (const auto foot = thing.footprint())
        thing.pose.at.y -= foot->bottom * (sunk ? 0.6 : 0.85);
    return nest({.layers = {std::move(thing)}});
}

/// A piece that falls from a point to its spot, and stays.
void letFall(const Segment& segment, const Layer& look, Point share, Point from, Span fall) {
    const Span settling{fall.end - 1, std::min(fall.end + 5, segment.all.end)};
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
        splash(segment, {fall.end - 1, std::min(fall.end + 9, segment.all.end)}, spot,
               "speck.drop@" + segment.dish.material(), 1.5);
}

/// Until the frame that `start` names, or most of the segment.
Span fallOf(const Segment& segment) {
    const Span all = segment.all;
    return segment.entry.find("start") ? segment.lead(0)
                                       : Span{all.begin, all.begin + std::min(10.0, all.length() * 0.65)};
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
            const double life = std::min(8.0, flow.length() / 2);
            const double begin = Span{flow.begin, flow.end - life}.turn(index, spots.size()).begin;
            fall = {begin, begin + life};
        }
        const Point above =
            segment.fromHome() ? segment.park() : segment.dish.mouth().at(spots[index]) + Point{30, -150};
        letFall(segment, looks[index % looks.size()], spots[index], tipped ? spout : above, fall);
    }
    segment.raiseLevel(segment.all.part(0.5, 1), 0.04);
}

void crack(const Segment& segment) {
    Dish& dish = segment.dish;
    const PropName egg = PropName::parse(segment.subject.word());
    const Span lead = segment.lead(0.2);
    const double usualOpening = lead.end + std::min(7.0, segment.after(lead).length() / 4);
    const Span lift{lead.end, segment.entry.number("open", usualOpening)};
    const Span opened = segment.after(lift);

    const Point share = segment.spot();
    const Oval& mouth = dish.mouth();
    const Pose parked{.at = segment.park(), .turn = -120};
    const Pose onRim{.at = mouth.at({0.98, 0}) + Point{0, -50}, .turn = -80};
    const Pose over{.at = {mouth.at(share).x, mouth.at({0, -1}).y - 74}, .turn = -90};
    const Span approach{lead.begin, segment.entry.number("knock", lead.end)};
    const Span rebound{approach.end, lead.end};
    dish.show(segment.picture(egg.text()), Depth::Above, lead.during(), [=](int frame) {
        Pose pose = mix(parked, onRim, approach.at(frame));
        pose.at.y -= 70 * (frame > approach.end ? rebound : approach).hump(frame);
        return pose;
    });
    dish.show(segment.picture(egg.withPart("cracked").text()), Depth::Above,
              {lead.during().last + 1, opened.firstFrame() - 1},
              [=](int frame) { return mix(onRim, over, lift.smooth(frame)); });
    for (const auto& [part, side] : {std::pair{"left", -1.0}, {"right", 1.0}}) {
        dish.show(segment.picture(egg.withPart(part).text()), Depth::Above, opened.during(),
                  [=, way = side](int frame) {
                      const double apart = opened.part(0, 0.35).at(frame, Ease::Out);
                      const double gone = opened.part(0.7, 1).at(frame);
                      const Point offset{way * (30 * apart + 50 * gone), -14 * apart - 40 * gone};
                      return Pose{.at = over.at + offset, .turn = -way * 42 * apart, .alpha = 1 - gone};
                  });
    }

    const Span fall = opened.part(0.05, 0.55);
    const Span landed{fall.end - 1, opened.end};
    const Way spot = dish.landing(share);
    dish.show(segment.picture("stream.liquid@eggwhite"), Depth::Inside, opened.part(0.05, 0.7).during(),
              [=](int frame) {
                  const double width = 1.5 - 1.2 * opened.part(0.3, 0.7).at(frame);
                  const double reach = (spot(frame).y - over.at.y) / 200 * fall.at(frame, Ease::In);
                  return Pose{over.at + Point{32 * width, 4}, width, reach, 0, 0.85};
              });
    dish.show(segment.picture("egg.yolk"), Depth::Inside, fall.during(), [=](int frame) {
        const double stretch = 0.2 * fall.at(frame);
        return Pose{mix(over.at, spot(frame), fall.at(frame, Ease::In)), 0.9 - stretch, 0.9 + stretch};
    });
    if (dish.hollow() && dish.empty())
        dish.fill(landed, "eggwhite", "liquid", segment.entry);
    const double size = std::min(1.0, dish.unit() * 1.05);
    const Layer lying = segment.picture(dish.material() == "eggwhite" ? "egg.yolk" : "egg.raw");
    dish.addPiece(lying, share, {fall.during().last + 1, endless}, [=](int frame) {
        Pose pose = squashed(landed.part(0, 0.6), frame).scaled(size);
        pose.scaleY *= 0.86;
        return pose;
    });
    segment.raiseLevel(landed.part(0, 0.6), 0.08);
    splash(segment, landed, spot, "speck.drop@" + (dish.empty() ? "eggwhite" : dish.material()), 0.8);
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
    const Span settling{fall.end - 1, std::min(fall.end + 6, segment.all.end)};

    const double radius = layerRadius * size * std::abs(matrix.a);
    const bool ownTier = std::abs(radius - dish.mouth().radius) > 1;
    dish.pile(height, radius);
    if (ownTier) {
        dish.show(segment.picture(contactShadow), Depth::Food, fall.onwards(), [=](int frame) {
            return Pose{ground + Point{6, 6}, radius / 82, radius / 62, 0, fall.at(frame, Ease::In)};
        });
    }
    dish.show(look, Depth::Food, fall.onwards(), [=](int frame) {
        Pose pose = mix(Pose{}, squashed(settling, frame), 0.6);
        pose.at = ground - Point{0, height * pose.scaleY + 110 * (1 - fall.at(frame, Ease::In))};
        return pose.scaled(size);
    });
}

void strewBits(const Segment& segment, Span span) {
    const Entry* bits = segment.entry.find("bits");
    if (!bits)
        return;
    const std::vector<Layer> looks = segment.foods(*bits);
    const double reach = segment.dish.hollow() ? 0.8 : 0.88;
    const auto spots = strew(segment.entry.integer("count", 24), {reach, reach}, segment.entry.number("turn", 80),
                             static_cast<int>(segment.all.end));
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const Span appearing = span.turn(index, spots.size());
        segment.dish
            .addPiece(looks[index % looks.size()], spots[index].offset, appearing.onwards(),
                      [turn = spots[index].turn](int) { return Pose{.turn = turn}; })
            .rank += aboveOtherPieces;
    }
}

} // namespace tw::effects

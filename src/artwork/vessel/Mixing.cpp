// Effects that change what a hollow vessel holds as a whole.
#include "artwork/PropName.h"
#include "artwork/vessel/Effects.h"
#include "artwork/vessel/Particles.h"

#include <array>

namespace tw::effects {
namespace {

constexpr double raisedHead = -56;

/// How a tool goes round.
struct Stroke {
    /// Frames a round.
    double period;
    /// As a share of the surface's radii.
    double reach;
    /// Drops a frame.
    double splashes;
};

/// A lip flips every `flip` frames, and is as deep as `depth`.
constexpr int lipFlip = 6;
constexpr double lipDepth = 0.8;

/// A swirl goes through four beats a round; on every other beat it is a little flattened.
constexpr struct {
    /// Of the picture `swirl`.
    double radius = 200;
    Point spot{0, -0.05};
    int beats = 4;
    double flattened = 0.9;
    /// It shows over this share of the work.
    double showing = 0.5;
} swirling;

/// How a tool mixes: it comes in over this share of the segment, blends a round in three, and raises the level a
/// little.
constexpr struct {
    double lead = 0.08, fewestTurns = 0.5, roundsATurn = 3, rise = 0.05;
    /// The beater of a stand mixer keeps to the middle.
    double beaterReach = 0.1;
    /// The tool goes round a little behind the middle, stands this far into the surface, and leans with its way.
    double behind = 0.12, tipDepth = 14, lean = 12, leanShare = 9;
    /// The wave about it is this much above the tip, and so wide.
    double lipHeight = 6, lipWidth = 0.85;
    /// It splashes from this share of the work.
    double splashFrom = 0.2;
} mixing;

/// Bubbles rise from this share of a melt, one every `gap` frames, over the surface by two slow waves.
constexpr struct {
    double from = 0.3, across = 0.65, acrossPeriod = 7.3, along = 0.35, alongPeriod = 11.1, behind = 0.15, size = 0.3;
} bubbling;

/// A scoop dips over this share of the segment, and rises along these ways.
constexpr struct {
    double dip = 0.45;
    Point spot{0.1, -0.1};
    Point inFrom{70, -130};
    Point outTo{20, -150};
    double tipDepth = 10, turn = 34, dipTurn = 22, riseTurn = 14;
    /// It takes this much away, but leaves at least `least`.
    double taken = 0.2, least = 0.1;
} scooping;

constexpr double bakedLevel = 1.05;

/// Wets a working end: the wave that hides it, in the colour that the mixture has on each frame.
void showLips(const Segment& segment, Span span, const Way& tip, const std::string& before, double width) {
    Dish& dish = segment.dish;
    const auto show = [&](const std::string& material, Span fade) {
        dish.show(segment.picture("lip@" + material), Depth::Inside, span.during(), [=](int frame) {
            return Pose{tip(frame), width * (frame % lipFlip < lipFlip / 2 ? 1 : -1), lipDepth, 0, fade.smooth(frame)};
        });
    };
    if (!before.empty())
        show(before, {});
    if (dish.material() != before)
        show(dish.material(), span);
}

/// A swirl on the surface turns with the tool and stays as it stopped; on whipped contents it goes with the work.
void showSwirl(const Segment& segment, Span work, Stroke stroke) {
    Dish& dish = segment.dish;
    const FrameRange frames = dish.texture() == "whipped" ? work.during() : work.onwards();
    const auto oval = dish.surface();
    Puppet& swirl = dish.addPiece(segment.picture("swirl@" + dish.material()), swirling.spot, frames, [=](int frame) {
        const double scale = oval(frame).radius / swirling.radius;
        const int beat =
            static_cast<int>(std::min<double>(frame, work.end) * swirling.beats / stroke.period) % swirling.beats;
        return Pose{{},
                    beat < 2 ? scale : -scale,
                    beat % 3 == 0 ? scale : scale * swirling.flattened,
                    0,
                    work.part(0, swirling.showing).at(frame)};
    });
    swirl.depth = Depth::Surface;
    swirl.rank = 0;
}

/// A tool with a part `spinning` shows it on every other frame of the work, over the still one.
void flickerSpinning(const Segment& segment, const Layer& tool, Span work,
                     const std::function<Pose(const Layer&, int)>& held) {
    const Prop* prop = tool.firstProp().first;
    if (!prop)
        return;
    // The scene's own word comes first: until a colour has been baked, the picture found is the plain one.
    const PropName spinning =
        PropName::parse(segment.subject.isWord() ? segment.subject.word() : prop->name).withPart("spinning");
    if (!segment.dish.compiler().hasPicture(spinning.untinted().text()))
        return;
    for (int frame = work.firstFrame(); frame < work.end; frame += 2)
        segment.dish.show(segment.picture(spinning.text()), Depth::Inside, {frame, frame},
                          [=](int at) { return held(tool, at); });
}

void mixWith(const Segment& segment, Stroke stroke) {
    Dish& dish = segment.dish;
    const Span lead = segment.lead(mixing.lead);
    const Span work = segment.after(lead);
    const std::string before = dish.material();
    const std::string into = segment.entry.word("into", before);
    const bool staysDry = into == before && !segment.entry.find("into");
    segment.blend(work, into, staysDry ? dish.texture() : "liquid",
                  std::max(mixing.fewestTurns, work.length() / stroke.period / mixing.roundsATurn));
    segment.raiseLevel(work, mixing.rise);

    const bool machine = dish.anchor("hinge") && segment.subject.isWord() && segment.subject.word() == "beater";
    const auto oval = dish.surface();
    const double reach = machine ? mixing.beaterReach : stroke.reach;
    const Way tip = [=](int frame) {
        const double time = std::max(0.0, frame - work.begin);
        return oval(frame).at(
            {reach * wave(time + stroke.period / 4, stroke.period), reach * wave(time, stroke.period) - mixing.behind});
    };
    if (!dish.empty())
        showSwirl(segment, work, stroke);

    const auto tool = machine ? std::nullopt : segment.toolFrom(segment.subject);
    const auto held = [=](const Layer& look, int frame) {
        return holding(look, "tip", tip(frame) + Point{0, mixing.tipDepth},
                       mixing.lean + (tip(frame).x - oval(frame).centre.x) / mixing.leanShare);
    };
    segment.showTool(tool, lead, Depth::Inside, held);
    if (tool)
        flickerSpinning(segment, *tool, work, held);
    if (machine)
        dish.spinBeater(work);
    if (dish.empty())
        return;
    if (tool || machine)
        showLips(
            segment, {work.begin - 1, work.end},
            [=](int frame) {
                return tip(frame) - Point{0, mixing.lipHeight};
            },
            before, mixing.lipWidth);
    const std::string speck = dish.texture() == "powder" ? "speck.grain@" : "speck.drop@";
    splash(segment, work.part(mixing.splashFrom, 1), tip, speck + dish.material(), stroke.splashes);
}

} // namespace

void fill(const Segment& segment) {
    segment.blend(segment.all, segment.subject.word(), "liquid");
    segment.raiseLevel(segment.all, 0);
}

void stir(const Segment& segment) {
    mixWith(segment, {.period = 16, .reach = 0.4, .splashes = 0.25});
}

void whisk(const Segment& segment) {
    mixWith(segment, {.period = 9, .reach = 0.32, .splashes = 0.7});
}

void melt(const Segment& segment) {
    Dish& dish = segment.dish;
    fill(segment);
    const Layer bubble = segment.picture("speck.bubble@" + dish.material());
    constexpr int gap = 3;
    constexpr int life = 9;
    for (int born = segment.all.part(bubbling.from, 1).firstFrame(); born + life <= segment.all.end; born += gap) {
        const Span span{static_cast<double>(born), static_cast<double>(born + life)};
        const Way spot = dish.landing({bubbling.across * wave(born, bubbling.acrossPeriod),
                                       bubbling.along * wave(born, bubbling.alongPeriod) - bubbling.behind});
        dish.show(bubble, Depth::Inside, span.during(),
                  [=](int frame) { return Pose{spot(frame)}.scaled(bubbling.size + span.at(frame)); });
    }
}

void bake(const Segment& segment) {
    segment.blend(segment.all, segment.subject.word(), "baked");
    segment.dish.changeLevel(segment.all, segment.entry.number("level", bakedLevel));
}

void scoop(const Segment& segment) {
    Dish& dish = segment.dish;
    const Span dip{segment.all.begin, segment.entry.number("start", segment.all.part(0, scooping.dip).end)};
    const Span rise = segment.after(dip);
    const Puppet* taken = segment.entry.flag("take") ? dish.lastPiece() : nullptr;
    const Point bottom = taken ? taken->pose(dip.firstFrame()).at : dish.landing(scooping.spot)(dip.firstFrame());
    const auto held = [=](const Layer& look, int frame) {
        const Point way = scooping.inFrom * (1 - dip.smooth(frame)) + scooping.outTo * rise.smooth(frame);
        return holding(look, "tip", bottom + way + Point{0, scooping.tipDepth},
                       scooping.turn - scooping.dipTurn * dip.at(frame) + scooping.riseTurn * rise.at(frame));
    };
    if (const auto tool = segment.toolFrom(segment.subject)) {
        const Entry* fullLook = segment.entry.find("full");
        const Layer full = fullLook ? segment.thing(*fullLook) : *tool;
        dish.show(*tool, Depth::Inside, {dip.firstFrame(), rise.firstFrame() - 1},
                  [=](int frame) { return held(*tool, frame); });
        dish.show(full, Depth::Inside, rise.during(), [=](int frame) { return held(full, frame); });
    }
    if (taken)
        dish.endLastPiece(rise.firstFrame() - 1);
    const double level =
        segment.entry.number("level", taken ? dish.level() : std::max(scooping.least, dish.level() - scooping.taken));
    if (level <= 0)
        dish.dissolvePieces(rise, 0);
    if (!dish.empty())
        dish.changeLevel(rise, level);
}

void head(const Segment& segment) {
    constexpr std::array turns{std::pair{"up", raisedHead}, std::pair{"down", 0.0}};
    segment.dish.tiltHead(segment.all, segment.subject.oneOf(turns));
}

} // namespace tw::effects

/*
 * Turns the keys of one segment into timings, places and looks, and hands these to the dish it
 * refers to. Entries give places in units of the dish's size, which are converted here to shares
 * of the surface's two radii. Levels build on the dish's state at the time of the call, so the
 * order of an effect's calls matters.
 */
#include "artwork/vessel/Segment.h"

#include "artwork/Repetition.h"

namespace tw {
namespace {

constexpr double longestLead = 6;
/// What is poured first fills the vessel to `firstLevel`; more rises by its share, up to `fullest` at most.
constexpr double firstLevel = 0.42, fullest = 0.92;

constexpr struct {
    /// Several pieces lie within this share of the radius of a hollow or a flat dish.
    double hollowReach = 0.66, flatReach = 0.8;
    /// A tool comes in from this offset.
    Point toolComesFrom{40, -80};
    /// What lay in the dish is gone over this share of a blend.
    double dissolvedBy = 0.85;
} tuning;

/// A look with the dish's size.
Layer sized(Layer look, double size) {
    // `Puppet::keyed` replaces the pose of the layer it records, so the size goes one layer
    // deeper, where it survives.
    look.pose = look.pose.scaled(size);
    return nest({.layers = {std::move(look)}});
}

} // namespace

Span Segment::lead(double usualShare) const {
    // With a share of 0.2, 20 frames give a lead of 4, while 50 would give 10 and are held to 6.
    const double usual = all.begin + std::min(longestLead, all.length() * usualShare);
    const double start = entry.number("start", usual);
    if (start < all.begin || start > all.end)
        entry.fail("'start' lies outside the segment");
    return {all.begin, start};
}

Point Segment::spot() const {
    const Entry* given = entry.find("spot");
    return given ? dish.mouth().shareOf(given->point() * dish.size()) : dish.freeSpot();
}

std::vector<Point> Segment::spots() const {
    const Oval& mouth = dish.mouth();
    std::vector<PatternSpot> pattern = readSpots(entry);
    if (const int count = entry.integer("count", 1); pattern.empty() && count > 1) {
        // In units of the dish's size, by which the offsets are multiplied below: radius 100 and
        // size 2 give 33 for a hollow dish, which becomes 66 again, 0.66 of the radius.
        const double reach = mouth.radius / dish.size() * (dish.hollow() ? tuning.hollowReach : tuning.flatReach);
        pattern = strew(count, {reach, reach * Oval::flatness}, 0, static_cast<int>(all.end));
    }
    if (pattern.empty())
        return {spot()};
    std::vector<Point> shares;
    shares.reserve(pattern.size());
    for (const PatternSpot& each : pattern)
        shares.push_back(mouth.shareOf((each.offset + entry.point("spot")) * dish.size()));
    return shares;
}

Layer Segment::food(const Entry& child) const {
    return sized(thing(child), dish.size());
}

std::vector<Layer> Segment::foods(const Entry& children) const {
    std::vector<Layer> looks;
    for (Layer& look : dish.compiler().things(children))
        looks.push_back(sized(std::move(look), dish.size()));
    // Effects pick from the list by remainder or by chance, which needs at least one look.
    if (looks.empty())
        children.fail("the list is empty");
    return looks;
}

std::optional<Layer> Segment::tool(const std::string& usual) const {
    const Entry* given = entry.find("tool");
    return toolFrom(given ? *given : entry.saying(usual));
}

std::optional<Layer> Segment::toolFrom(const Entry& child) const {
    if (child.isWord() && child.word() == "none")
        return {};
    return thing(child);
}

void Segment::showTool(const std::optional<Layer>& tool, Span lead, Depth depth,
                       const std::function<Pose(const Layer&, int)>& working) const {
    if (!tool)
        return;
    const FrameRange frames{all.firstFrame(), all.during().last + (entry.flag("stays") ? 1 : 0)};
    dish.show(*tool, depth, frames, [=, look = *tool](int frame) {
        Pose pose = working(look, frame);
        // The offset shrinks from (40, -80) to nothing over the lead.
        pose.at = pose.at + tuning.toolComesFrom * (1 - lead.at(frame, Ease::Out));
        return pose;
    });
}

void Segment::raiseLevel(Span span, double usualRise) const {
    const double now = dish.level();
    // A rise of 0.25 takes 0.42 to 0.67, but 0.8 only to 0.92; the outer maximum keeps a level
    // already above that from dropping.
    const double usual = now <= 0 ? firstLevel : std::max(now, std::min(fullest, now + usualRise));
    // An empty dish keeps its level unless `level` is given, so fill it before this call.
    if (dish.hollow())
        dish.changeLevel(span, entry.number("level", dish.empty() ? now : usual));
}

void Segment::blend(Span span, const std::string& material, const std::string& usualTexture, double turns) const {
    // Over a span of 20 frames the old pieces dissolve in the first 17, unless `keep` is set.
    if (!entry.flag("keep"))
        dish.dissolvePieces(span.part(0, tuning.dissolvedBy), turns);
    if (!material.empty())
        dish.fill(span, material, entry.word("texture", usualTexture), entry);
}

} // namespace tw

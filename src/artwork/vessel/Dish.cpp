/*
 * Records what happens to a vessel over time and turns it into layers at the end. Each thing shown
 * is a puppet with a pose for any frame, and the level and the head's turn are lists of changes
 * that those poses look up when called, so a change recorded later still moves what was shown
 * before. Poses hold `this`, and lists of surfaces and pieces point into the puppets, so the dish
 * must stay where it is. A pile instead grows by storeys, whose height is fixed for a piece when
 * it is added.
 */
#include "artwork/vessel/Dish.h"

#include "artwork/PropName.h"

#include <array>

namespace tw {
namespace {

constexpr double bowlRadius = 207;
/// Of the pictures `surface` and `surface-body`.
constexpr double surfaceRadius = 200;
/// Below this level the contents no longer cover the floor.
constexpr double puddleLevel = 0.22;
/// A bowl may be heaped this far over full, and no further; a puddle shows from `smallestPuddle` of its size.
constexpr double heaped = 1.2, smallestPuddle = 0.2;
/// The surface widens fast near the floor and slowly near the rim, which it stops just short of.
constexpr double bulging = 0.62, rimInset = 0.985;

/// A spinning beater narrows and swings by turns.
constexpr struct { double narrowest = 0.78, narrowing = 0.22, narrowPeriod = 4, swing = 7, swingPeriod = 9; } beating;

/// What dissolves goes round the middle, shrinking, flattening and, over the last part, fading.
constexpr struct { double degrees = 360, narrowing = 0.45, flattening = 0.8, fadeFrom = 0.55; } dissolving;

/// Spots nearer than this would hide behind the front wall.
constexpr std::array<Point, 7> spots{
    {{-0.26, -0.22}, {0.36, -0.18}, {0.04, 0.2}, {-0.54, 0.14}, {0.54, 0.2}, {-0.25, 0.3}, {0.29, 0.32}}};

} // namespace

Dish::Dish(SceneCompiler& compiler, const Entry& entry) : compiler_(compiler), entry_(entry) {
    const double size = entry.number("size", 1);
    pose_ = {entry.point("offset"), size, size};
    const auto oval = [&](double y, double radius) { return Oval{pose_.matrix().apply(Point{0, y}), radius * size}; };
    // Stands if the vessel gives neither a rim nor a top.
    mouth_ = oval(0, surfaceRadius);
    if (entry["vessel"].word() != "none")
        whole_ = compiler.picture(entry["vessel"].word(), entry);
    if (const Prop* prop = whole_.firstProp().first) {
        const auto* rim = prop->anchor("rim", 3);
        if (const auto* top = rim ? rim : prop->anchor("top", 3))
            mouth_ = oval(top->at(0), top->at(1));
        // Setting floor_ is what makes the dish hollow, so a floor without a rim is passed over
        // and the dish stays flat.
        if (const auto* floor = prop->anchor("floor", 2); floor && rim)
            floor_ = oval(floor->at(0), floor->at(1));
        if (const auto* bottom = prop->anchor("bottom", 1))
            bottom_ = oval(bottom->front(), 0).centre.y;
        // Comes after the anchors, because hollow() decides there whether the vessel is split into
        // a back and a front.
        showWalls();
    }
    bareMouth_ = mouth_;
    tierFoot_ = mouth_.centre.y;
}

void Dish::showWalls() {
    const auto still = [this](int) { return pose_; };
    if (entry_.flag("grounded", true)) {
        // The shadow is worked out from a placed copy, as whole_ itself carries no placement. It
        // is shown before the wall, and equal depth and rank keep that order, so it lies behind.
        Layer standing = whole_;
        standing.pose = pose_;
        Layer shadow = compiler_.shadowOf(standing, entry_);
        show(shadow, Depth::Back, {}, [pose = shadow.pose](int) { return pose; });
    }
    show(hollow() ? part("back") : whole_, Depth::Back, {}, still);
    if (hollow())
        show(part("front"), Depth::Front, {}, still);
    if (anchor("hinge"))
        showHead();
}

void Dish::showHead() {
    const auto headPose = [this, hinge = *anchor("hinge")](int frame) {
        const double turn = valueAt(headTurns_, frame);
        // Swings the dish's origin round the hinge, so that the hinge itself stays put: with the
        // dish at (0, 0) and the hinge at (100, 0), a half turn moves the origin to (200, 0).
        const Point at = hinge + Matrix::pose({}, 1, 1, turn).apply(pose_.at - hinge);
        return Pose{at, pose_.scaleX, pose_.scaleY, turn};
    };
    // Left in the picture's own coordinates, unlike the hinge, since the head's matrix below
    // scales, turns and places it.
    const Point shaft = whole_.anchor("shaft").value_or(Point{});
    const auto beaterPose = [this, headPose, shaft](int frame) {
        const bool spinning = std::ranges::any_of(spins_, [=](Span span) { return span.during().contains(frame); });
        Pose pose = headPose(frame);
        pose.at = pose.matrix().apply(shaft);
        if (spinning) {
            pose.scaleX *= beating.narrowest + beating.narrowing * wave(frame, beating.narrowPeriod);
            pose.turn += beating.swing * wave(frame, beating.swingPeriod);
        }
        return pose;
    };
    show(compiler_.picture("mixer-beater", entry_), Depth::Inside, {}, beaterPose);
    show(part("head"), Depth::Front, {}, headPose);
}

Layer Dish::part(const std::string& name) const {
    return compiler_.picture(PropName::parse(entry_["vessel"].word()).withPart(name).text(), entry_);
}

std::optional<Point> Dish::anchor(std::string_view name) const {
    const auto point = whole_.anchor(name);
    return point ? std::optional(pose_.matrix().apply(*point)) : std::nullopt;
}

double Dish::unit() const {
    return hollow() ? mouth_.radius / bowlRadius : pose_.scaleX;
}

// For hollow dishes only, as it reads floor_. Level 0 is the floor and 1 lies a little below the
// rim; the centre moves evenly, but at half height the radius has already gained about 65 percent
// of its widening. Negative levels count as 0 for the power, which would otherwise be no number.
Oval Dish::ovalAt(double level) const {
    constexpr double headroom = 9;
    const Point full = bareMouth_.centre + Point{0, headroom * pose_.scaleY};
    const double bulge = std::pow(std::max(level, 0.0), bulging);
    return {mix(floor_->centre, full, level), std::lerp(floor_->radius, bareMouth_.radius * rimInset, bulge)};
}

std::function<Oval(int)> Dish::surface() const {
    // A copy of the mouth, so what lands on this storey stays there when pile() raises the mouth.
    // A hollow dish looks up its level anew for each frame.
    if (!hollow())
        return [top = mouth_](int) { return top; };
    // What lies on the very floor of a deep vessel would not be seen.
    const double lowest = bottom_ ? 0 : puddleLevel;
    return [this, lowest](int frame) { return ovalAt(std::max(lowest, valueAt(levels_, frame))); };
}

Way Dish::landing(Point share) const {
    return [oval = surface(), share](int frame) { return oval(frame).at(share); };
}

Point Dish::freeSpot() {
    const std::size_t taken = spotsTaken_++;
    if (hollow())
        return spots[taken % spots.size()];
    // The second piece takes spots[2] and the sixth spots[6]; the seventh comes round to spots[0].
    return taken == 0 ? Point{} : spots[(taken + 1) % spots.size()];
}

double Dish::valueAt(const std::vector<Change>& changes, int frame) {
    // Searched from the back, so the latest change that has begun by this frame wins, even where
    // an earlier one still runs. Before the first change the value is 0.
    const auto current = std::find_if(changes.rbegin(), changes.rend(), [frame](const Change& change) {
        return frame >= change.notBefore && frame >= change.span.begin;
    });
    return current == changes.rend() ? 0 : std::lerp(current->from, current->to, current->span.smooth(frame));
}

void Dish::changeLevel(Span span, double level) {
    // Starts from the level last asked for, whether or not that change is over by then. The list
    // begins with one empty change, so there is always a last one.
    levels_.push_back({span, this->level(), std::clamp(level, 0.0, heaped), notBefore_});
    // Without a material the dish counts as empty, so the next fill() shows at once.
    if (level <= 0)
        material_.clear();
}

void Dish::tiltHead(Span span, double degrees) {
    headTurns_.push_back({span, headTurns_.back().to, degrees, notBefore_});
}

Pose Dish::surfacePose(int frame) const {
    const double level = valueAt(levels_, frame);
    const Oval oval = surface()(frame);
    // Below puddleLevel the picture shrinks faster than the oval: at level 0.055 the factor is 0.2
    // + 0.8 * 0.5 = 0.6, and from 0.22 on it is 1.
    const double scale = oval.radius / surfaceRadius *
                         std::min(1.0, smallestPuddle + (1 - smallestPuddle) * std::sqrt(level / puddleLevel));
    return {oval.centre, scale, scale, 0, level > 0 ? 1.0 : 0.0};
}

void Dish::fill(Span span, const std::string& material, const std::string& texture, const Entry& asker) {
    if (!hollow())
        asker.fail("only a vessel with a rim can be filled");
    // Asked before material_ is set, since that is what empty() looks at. An empty dish has
    // nothing to fade over, so its new surface appears at once; otherwise the old one stays
    // beneath until the fade is over.
    const Span fade = empty() ? Span{span.begin, span.begin} : span;
    for (Puppet* old : surfaces_)
        old->frames.last = std::min(old->frames.last, fade.during().last);
    material_ = material;
    texture_ = texture;
    surfaces_.clear();

    const auto top = [this, fade](int frame) {
        Pose pose = surfacePose(frame);
        pose.alpha *= fade.smooth(frame);
        return pose;
    };
    if (bottom_) {
        // Seen through the glass, the contents reach down to the bottom.
        const auto body = [this, top](int frame) {
            Pose pose = top(frame);
            // Stretches the body from the surface to the bottom: 150 between them gives a scale of
            // 0.75. Width and fading stay those of the surface.
            pose.scaleY = (*bottom_ - pose.at.y) / surfaceRadius;
            return pose;
        };
        surfaces_.push_back(
            &show(compiler_.picture("surface-body@" + material, asker), Depth::Back, span.onwards(), body));
    }
    // For a vessel `pan` and texture `liquid`, the choice falls on pan-surface.liquid, then
    // pan-surface, and surface.liquid if the vessel has no surface of its own.
    std::string picture = PropName::parse(entry_["vessel"].word()).prop + "-surface";
    if (!compiler_.hasPicture(picture))
        picture = "surface." + texture;
    else if (compiler_.hasPicture(picture + '.' + texture))
        picture += '.' + texture;
    surfaces_.push_back(&show(compiler_.picture(picture + '@' + material, asker), Depth::Surface, span.onwards(), top));
}

void Dish::pile(double height, double radius) {
    // Has to look at the old mouth, before it is raised. A layer of nearly the same radius
    // continues the tier, so the foot stays.
    if (std::abs(radius - mouth_.radius) > 1)
        tierFoot_ = mouth_.centre.y;
    mouth_ = {mouth_.centre - Point{0, height}, radius};
    ++storey_;
    spotsTaken_ = 0;
    // The pieces below remain visible but are buried: lastPiece() and dissolvePieces() no longer
    // reach them.
    pieces_.clear();
}

Puppet& Dish::show(Layer look, Depth depth, FrameRange frames, std::function<Pose(int)> pose) {
    frames.first = std::max(frames.first, notBefore_);
    // On storey 1 the layer ranks 50, flat pieces 75 and standing ones about 100; the layer of
    // storey 2 follows at 150 and covers them all.
    const double rank = depth == Depth::Food ? (storey_ - 0.5) * storeyRanks : 0;
    return puppets_.emplace_back(Puppet{std::move(look), depth, frames, std::move(pose), {}, rank});
}

Puppet& Dish::addPiece(Layer look, Point share, FrameRange frames, std::function<Pose(int)> pose) {
    Puppet& piece =
        show(std::move(look), Depth::Food, frames, [spot = landing(share), own = std::move(pose)](int frame) {
            Pose placed = own(frame);
            placed.at = placed.at + spot(frame);
            return placed;
        });
    // Replaces the rank from show(). Adding share.y draws pieces nearer the front over those
    // behind.
    piece.rank = storey_ * storeyRanks + share.y;
    pieces_.push_back(&piece);
    return piece;
}

void Dish::endLastPiece(int frame) {
    if (Puppet* piece = lastPiece()) {
        piece->frames.last = frame;
        pieces_.pop_back();
    }
}

void Dish::dissolvePieces(Span span, double turns) {
    for (Puppet* piece : pieces_) {
        piece->frames.last = span.during().last;
        // Wraps the pose the piece had, so a fall or squash still under way goes on. The place is
        // turned and shrunk as a share of the oval, which keeps the path flat on the surface while
        // the level changes. With one turn and half of it gone, the piece is half way round, at
        // three quarters of its distance and 0.775 of its width, and not yet fading.
        piece->pose = [before = piece->pose, oval = surface(), span, turns](int frame) {
            Pose pose = before(frame);
            const double gone = span.at(frame);
            const Oval now = oval(frame);
            const Point share = Matrix::pose({}, 1 - gone / 2, 1 - gone / 2, dissolving.degrees * turns * gone)
                                    .apply(now.shareOf(pose.at - now.centre));
            pose.at = now.at(share);
            pose.scaleX *= 1 - dissolving.narrowing * gone;
            pose.scaleY *= 1 - dissolving.flattening * gone;
            pose.alpha *= 1 - span.part(dissolving.fadeFrom, 1).at(frame);
            return pose;
        };
    }
    pieces_.clear();
    spotsTaken_ = 0;
}

void Dish::restart(int frame) {
    for (std::size_t index = wallPuppets_; index < puppets_.size(); ++index)
        puppets_[index].frames.last = std::min(puppets_[index].frames.last, frame - 1);
    // Set before changeLevel(), which stamps it on the change: the level is 0 from this frame on,
    // while earlier frames still find the older changes.
    notBefore_ = frame;
    changeLevel({}, 0);
    surfaces_.clear();
    mouth_ = bareMouth_;
    // A pile of no height opens a new storey, which forgets the old pieces and frees the spots.
    pile(0, mouth_.radius);
}

std::vector<Layer> Dish::layers(int length) const {
    std::vector<const Puppet*> shown;
    for (const Puppet& puppet : puppets_) {
        // Leaves out what starts after the end, and what was cut off before it began, as a restart
        // can do.
        if (puppet.frames.first <= std::min(puppet.frames.last, length))
            shown.push_back(&puppet);
    }
    std::ranges::stable_sort(shown, {}, [](const Puppet* puppet) { return std::pair(puppet->depth, puppet->rank); });
    std::vector<Layer> layers;
    for (const Puppet* puppet : shown) {
        if (!puppet->pose) { // Keyed by hand.
            layers.push_back(puppet->look);
            continue;
        }
        layers.push_back(puppet->keyed(length));
        // What lasts to the end stays on beyond it: with length 60, a last frame of 60 becomes
        // endless, while 40 stays 40.
        layers.back().frames.last = puppet->frames.last >= length ? endless : puppet->frames.last;
    }
    return layers;
}

} // namespace tw

#include "steps/finale/Bites.h"

#include "artwork/Artwork.h"
#include "stage/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tw {
namespace {

constexpr std::string_view biteListener = "startDrawing";
constexpr std::string_view crumbsLanded = "landed";
constexpr std::string_view straightSides = "sides";

constexpr double lineWidth = 4;
/// What a notch's outline is drawn in where it cuts a topper: the shadow's colour, which darkens each topper's own as
/// the outlines of the art do.
constexpr Colour cutEdge = Colour::rgb(0x7A2F2A, 0.8);

/// A layer of the inside, as it shows in the notches.
struct Layer {
    std::string_view name;
    /// How much farther it reaches than the notch, in stage units.
    double grown;
    /// Less a circle as large as the notch, shifted down by this share of its radius: of `lip`, the band along the
    /// top of the notch, where a dish has a coat or skin above its crumb.
    std::optional<Point> wall;
};

/// Of the layers, the coat that the top of each notch cuts through.
constexpr std::string_view coatLayer = "lip";
constexpr std::string_view coatEdges = "edges";
/// The line along its cut edge: the shadow's colour, faint, which darkens the coat's own as the outlines of the art do.
constexpr double lipEdge = 4;
constexpr Colour lipEdgeColour = Colour::rgb(0x7A2F2A, 0.6);

/// Of the layers, the crumb, and over it the far walls and floors of the bites past a side.
constexpr std::string_view wallLayer = "wall";
constexpr std::string_view sideWalls = "side-walls";
/// That far wall's depth beyond the scallops, as a share of the bite's radius, in the shadow's colour.
constexpr double sideWall = 0.3;
constexpr Colour sideWallColour = Colour::rgb(0x7A2F2A, 0.42);

/// `shade` has `shadows` beside its mask, where each bite lays the shadow on its notch's near wall.
const std::array layers{Layer{"line", lineWidth, {}}, Layer{wallLayer, 0, {}}, Layer{coatLayer, 0, Point{0, 0.3}},
                        Layer{"shade", 0, {}}};

/// That shadow, for a notch of this radius.
constexpr std::string_view shadowProp = "bite-shadow";
constexpr double shadowRadius = 100;

/// A bite's notch, in stage units: a ring of teeth of uneven size, each of which scoops out a round, with points
/// between them. It is whole up to those points, and each tooth reaches out to the notch's radius.
struct Notch {
    // As shares of the notch's radius.
    static constexpr double tooth = 0.22;
    static constexpr std::array unevenness{1.0, 0.85, 1.15, 0.9, 1.2, 0.85, 1.05, 0.9, 1.2, 0.95, 1.1, 0.85, 1.0, 1.15};
    static constexpr int teeth = unevenness.size();

    Point centre;
    double radius;
    /// Its height as a share of its width: a mouth bites wider than high.
    double squash = 1;

    double whole() const { return (1 - 0.7 * tooth) * radius; }
    double size(int each) const { return tooth * radius * unevenness.at(each); }
    /// Where tooth `each` stands, as an angle from the centre. Each bite's teeth stand a little turned against the
    /// last one's.
    double angle(int each) const { return centre.x + centre.y + 2 * std::numbers::pi * each / teeth; }

    /// Its outline.
    std::vector<Point> outline() const {
        constexpr int corners = 12 * teeth;
        std::vector<Point> points;
        for (int corner = 0; corner < corners; ++corner) {
            const double towards = 2 * std::numbers::pi * corner / corners;
            // Beyond the points between the teeth the ray runs on to the far side of the last tooth that it crosses.
            double reach = whole();
            for (int each = 0; each < teeth; ++each) {
                const double off = radius - size(each);
                const double across = towards - angle(each);
                const double aside = off * std::sin(across);
                if (std::abs(aside) < size(each))
                    reach =
                        std::max(reach, off * std::cos(across) + std::sqrt(size(each) * size(each) - aside * aside));
            }
            points.push_back(centre + Point{std::cos(towards), squash * std::sin(towards)} * reach);
        }
        return points;
    }

    /// A smooth round as far out as that, without scallops: in a row of rounds as high as it where it is squashed.
    void cutRound(EraseMask& mask, double out) const {
        const double high = squash * out;
        const double across = out - high;
        const int rounds = 1 + static_cast<int>(std::ceil(4 * across / high));
        for (int round = 0; round < rounds; ++round)
            mask.erase(centre + Point{rounds > 1 ? across * (2.0 * round / (rounds - 1) - 1) : 0, 0}, high);
    }

    /// Cuts it out of a shadow in a smooth round through its teeth's tips.
    void cutOutOf(Node& shadow) const {
        if (!shadow.eraseMask)
            shadow.eraseMask = std::make_shared<EraseMask>();
        cutRound(*shadow.eraseMask, radius);
    }

    /// Nearly the same area as round holes: the whole middle, and each tooth's round.
    void cut(EraseMask& mask) const {
        cutRound(mask, whole());
        for (int each = 0; each < teeth; ++each) {
            const double off = radius - size(each);
            mask.erase(centre + Point{std::cos(angle(each)), squash * std::sin(angle(each))} * off,
                       squash * size(each));
        }
    }
};

/// Within the masks of a clip, the first node of that name.
Node* findInMasks(const Clip& clip, std::string_view name, bool inMask = false) {
    for (const std::shared_ptr<Node>& child : clip.children()) {
        const bool masking = inMask || child->isMask;
        if (masking && child->name == name)
            return child.get();
        if (const auto* inner = dynamic_cast<const Clip*>(child.get()))
            if (Node* found = findInMasks(*inner, name, masking))
                return found;
    }
    return nullptr;
}

/// The notch of the teeth of a bite there, this much wider.
Notch notchOf(const BiteRow& row, Point at, double grown = 0) {
    return {at, row.notch * row.radius + grown, row.squash};
}

/// The floor of a bite at `at` that is dug into a side, low in its notch and lit: a crescent along the notch's lower
/// edge, up to the far edge of the floor, which bows up.
Figure litFloor(const BiteRow& row, Point at) {
    std::vector<Point> floor = notchOf(row, at).outline();
    const double reach = row.notch * row.radius;
    for (Point& corner : floor) {
        const double across = (corner.x - at.x) / reach;
        corner.y = std::max(corner.y, at.y + row.squash * reach * (0.5 + 0.35 * across * across));
    }
    return {.form = Figure::Form::Polygon, .points = std::move(floor), .fill = *row.sideFloor};
}

/// Where a bite at `at` took `scoop` out of a side: the floor, and the far wall along the scallops, whose inner half
/// the scoop takes.
void shadeSide(Clip& sides, const BiteRow& row, const Notch& scoop, Point at) {
    sides.add<Shape>(litFloor(row, at));
    // Filled, not stroked, which costs several times as much: the scoop takes the inside of it away.
    sides.add<Shape>(Figure{.form = Figure::Form::Polygon,
                            .points = Notch{scoop.centre, scoop.radius + sideWall * row.radius, scoop.squash}.outline(),
                            .fill = sideWallColour});
}

/// The far wall of a bite into the front: its size, as a share of the notch's, and its shade, lighter than a side's,
/// since the notch's own shadow lies over it.
constexpr double frontWall = 0.72;
constexpr Colour frontWallColour = Colour::rgb(0x7A2F2A, 0.26);

/// Of a bite into the front: the far wall, in shade within a band of the cut crumb along the teeth, and its floor.
void shadeFront(Clip& sides, const BiteRow& row, Point at) {
    const Notch far{at, frontWall * row.notch * row.radius, row.squash};
    sides.add<Shape>(Figure{.form = Figure::Form::Polygon, .points = far.outline(), .fill = frontWallColour});
    sides.add<Shape>(litFloor(row, at));
}

} // namespace

void Bites::begin(Callback onBitten, Callback onEaten) {
    if (!holder_) {
        holder_ = step_.clip(row_.holder);
        pressed_ = step_.child(row_.pressed);
        for (const std::string& path : row_.movedIn) {
            Node& moved = step_.child(path);
            holder_->addChild(moved);
            auto* clip = dynamic_cast<Clip*>(&moved);
            if (clip && row_.notchesToppers)
                addCut(*clip);
            if (clip && std::ranges::find(row_.standing, path) != row_.standing.end())
                standing_.push_back(clip);
        }
        for (const std::string& path : row_.mouthfuls) {
            Node& figure = step_.child(path);
            mouthfuls_.push_back({&figure, figure.alpha});
        }
        for (const std::string& path : row_.piecemeal)
            piecemeal_.push_back(step_.clip(path));
        takeInside();
        // The bitten circles keep their places on the stage while the dish moves under them, and so do the notches.
        keepNotchesOnStage();
        step_.on(events::EnterFrame, &step_, "keepNotchesOnStage", [this] { keepNotchesOnStage(); });
    }
    onBitten_ = std::move(onBitten);
    onEaten_ = std::move(onEaten);
    holder_->eraseMask = std::make_shared<EraseMask>();
    pressed_->on(events::Down, &step_, biteListener, [this] { startDrawing(); });
}

void Bites::addCut(Clip& topper) {
    // Over the topper, so that its notch is outlined along the cut as well.
    Clip& edge = topper.add<Clip>();
    edge.atop = true;
    edge.takesInput = false;
    cut_.push_back({&topper, &edge});
}

void Bites::takeInside() {
    auto* inside = dynamic_cast<Clip*>(holder_->parent()->find("inside"));
    if (!inside)
        return;
    inside_ = inside;
    Clip& rim = inside->clip("rim");
    // Over the dish, just where the inside stands.
    const Point origin = holder_->fromStage(inside->toStage({}));
    rim.scaleX = std::hypot(holder_->fromStage(inside->toStage({1, 0})).x - origin.x,
                            holder_->fromStage(inside->toStage({1, 0})).y - origin.y);
    rim.scaleY = std::hypot(holder_->fromStage(inside->toStage({0, 1})).x - origin.x,
                            holder_->fromStage(inside->toStage({0, 1})).y - origin.y);
    rim.moveTo(origin);
    holder_->addChild(rim);
    if (const Clip* shown = inside->findClip("layers"))
        sides_ = findInMasks(*shown, straightSides);
    for (const Clip* notched : {static_cast<const Clip*>(inside), static_cast<const Clip*>(&rim)}) {
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            const std::string path = "layers." + std::string(layers.at(layer).name);
            if (Clip* bitten = notched->findClip(path + ".bitten")) {
                std::optional<std::size_t> twin;
                if (const auto found = std::ranges::find(notched_, layer, &Notched::layer); found != notched_.end())
                    twin = static_cast<std::size_t>(found - notched_.begin());
                notched_.push_back({bitten, layer, notched->findClip(path + ".shadows"), twin});
                if (row_.lipEdged && layers.at(layer).name == coatLayer) {
                    // Over the coat, which its mask cuts, and not part of the mask.
                    Clip& edges = bitten->parent()->add<Clip>();
                    edges.name = coatEdges;
                    edges.takesInput = false;
                    notched_.back().edges = &edges;
                }
                if (row_.sideFloor && layers.at(layer).name == wallLayer) {
                    // Over the crumb, within its notches, and cut with it where the teeth took the side.
                    Clip& sides = bitten->parent()->add<Clip>();
                    sides.name = sideWalls;
                    sides.takesInput = false;
                    notched_.back().sides = &sides;
                }
            }
        }
    }
}

void Bites::keepNotchesOnStage() {
    const auto keepOnStage = [](Clip* clip) {
        if (!clip)
            return;
        const Matrix parent = clip->parent()->stageMatrix();
        if (!parent.invertible())
            return;
        clip->rotation = 0;
        clip->scaleX = 1 / parent.a;
        clip->scaleY = 1 / parent.d;
        clip->moveTo({-parent.tx / parent.a, -parent.ty / parent.d});
    };
    for (const Notched& notched : notched_) {
        keepOnStage(notched.bitten.get());
        keepOnStage(notched.shadows.get());
        keepOnStage(notched.edges.get());
        keepOnStage(notched.sides.get());
    }
    for (const Cut& cut : cut_)
        keepOnStage(cut.edge.get());
}

void Bites::startDrawing() {
    step_.playSound(row_.sound);
    EraseMask& mask = *holder_->eraseMask;
    const Point at = step_.stage().pointer();
    mask.erase(at, row_.radius);
    if (inside_)
        inside_->visible = true;
    const double reach = row_.notch * row_.radius;
    const Notch notch = notchOf(row_, at);
    const std::vector<Point> outline = notch.outline();
    for (const auto& [clip, edge] : cut_) {
        if (!clip->eraseMask)
            clip->eraseMask = std::make_shared<EraseMask>();
        notch.cut(*clip->eraseMask);
        // Half of it is cut away with the notch. Only over a topper that the notch reaches, lest every topper be
        // drawn through a layer of its own.
        if (clip->stageBounds().grown(reach).contains(at)) {
            edge->add<Shape>(Figure{
                .form = Figure::Form::Polygon, .points = outline, .stroke = cutEdge, .strokeWidth = 2 * lineWidth});
        }
    }
    // A taken figure is only made clear: where it stood still belongs to the dish, and a tap there still bites.
    const auto reached = [&](const Node& figure) {
        return figure.alpha > 0 && figure.stageBounds().grown(reach).contains(at);
    };
    for (const Mouthful& mouthful : mouthfuls_) {
        if (reached(*mouthful.figure))
            mouthful.figure->alpha = 0;
    }
    for (const Ref<Clip>& decoration : piecemeal_) {
        const Clip* pieces = decoration.get();
        if (!pieces)
            continue;
        while (pieces->children().size() == 1 && pieces->children().front()->kind() == Node::Kind::Clip)
            pieces = static_cast<const Clip*>(pieces->children().front().get());
        for (const std::shared_ptr<Node>& piece : pieces->children()) {
            if (piece->visible && reached(*piece)) {
                pieces_.push_back({piece.get(), piece->alpha});
                piece->alpha = 0;
            }
        }
    }
    for (const Ref<Clip>& clip : standing_) {
        const Rect box = clip->stageBounds();
        if (!box.grown(reach).contains(at))
            continue;
        if (!clip->eraseMask)
            clip->eraseMask = std::make_shared<EraseMask>();
        // All of it from the bite up, within twice the notch's reach on either side, so that of a pair of candles
        // only the bitten one goes: along the bite in rounds as large as the notch's whole middle, and above them in
        // a column of rounds, each of which takes the column's whole width over its own half width up and down.
        const double round = notch.whole();
        const double left = std::max(box.left, at.x - 2 * reach);
        const double right = std::min(box.right, at.x + 2 * reach);
        for (double x = left; x < right + round / 2; x += round / 2)
            clip->eraseMask->erase({x, at.y}, round);
        const double half = (right - left) / 2;
        constexpr double across = 1.118; // the root of 5/4: from the middle to a corner of a box twice as wide as high
        for (double y = at.y - 0.9 * round - half / 2; half > 0 && y + half / 2 > box.top; y -= half)
            clip->eraseMask->erase({left + half, y}, across * half);
    }
    for (const Notched& notched : notched_) {
        const auto& [bitten, index, shadows, twin, edges, sides] = notched;
        const Layer& layer = layers.at(index);
        bitten->add<Shape>(Figure{
            .form = Figure::Form::Polygon, .points = notchOf(row_, at, layer.grown).outline(), .fill = Colour{}});
        const std::optional<Point> wallCentre =
            layer.wall ? std::optional<Point>(at + *layer.wall * reach) : std::nullopt;
        if (EraseMask* walls = wallCentre ? wallsOf(notched) : nullptr)
            walls->erase(*wallCentre, reach);
        if (edges && wallCentre) {
            // Just outside the circle that the walls take out of the coat: the notch's own mask keeps it to the coat.
            const double out = reach + lipEdge / 2;
            edges->add<Shape>(Figure{.form = Figure::Form::Ellipse,
                                     .box = Rect::around(*wallCentre, 2 * out, 2 * out),
                                     .stroke = lipEdgeColour,
                                     .strokeWidth = lipEdge});
        }
        if (shadows) {
            // What this bite takes of the walls of those before it takes their shadows too, in a smooth round through
            // its teeth's tips: cut along the teeth, a shadow ended in a hard row of scallops in the middle of what
            // reads as one hollow.
            const Clip* const cut = twin ? notched_.at(*twin).shadows.get() : nullptr;
            for (std::size_t each = 0; each < shadows->children().size(); ++each) {
                const std::shared_ptr<Node>& before = shadows->children()[each];
                if (cut) {
                    before->eraseMask = cut->children().at(each)->eraseMask;
                    continue;
                }
                if (meet(mask.holes().at(each).centre, at))
                    notch.cutOutOf(*before);
            }
            Clip& shadow = shadows->addChild(step_.context().artwork.create(std::string(shadowProp)));
            shadow.moveTo(at);
            shadow.scaleX = reach / shadowRadius;
            shadow.scaleY = row_.squash * reach / shadowRadius;
            // Only within its own notch, not in those of the bites before it.
            std::vector<Point> own;
            for (const Point corner : outline)
                own.push_back({(corner.x - at.x) / shadow.scaleX, (corner.y - at.y) / shadow.scaleY});
            shadow.add<Shape>(Figure{.form = Figure::Form::Polygon, .points = std::move(own), .fill = Colour{}})
                .isMask = true;
            // Nor where the bites before it ate: there its rim is gone, and overlapping notches read as one hollow.
            if (cut)
                shadow.eraseMask = cut->children().at(shadows->children().size() - 1)->eraseMask;
            else
                cutByEarlierBites(shadow, at);
        }
    }

    if (sides_)
        biteSides(at);
    if (sides_ && row_.frontWalls && at.y >= sides_->stageBounds().top) {
        for (const Notched& notched : notched_) {
            if (notched.sides)
                shadeFront(*notched.sides, row_, at);
        }
    }

    Clip& crumbLayer = step_.clip("eat_cont");
    Clip& crumb = crumbLayer.addChild(step_.context().artwork.create(row_.crumbs));
    crumb.name = "maskeatmcfinish";
    crumb.moveTo(crumbLayer.pointer());
    // What lands on the plate stands at its height in the crumb layer, wherever the bite was.
    if (Node* landed = crumb.find(crumbsLanded))
        landed->y -= crumb.y;
    step_.clip("eat_loader").nextFrame();

    if (std::ssize(mask.holes()) == perDish) {
        pressed_->off(events::Down, &step_, biteListener);
        onEaten_();
    } else {
        onBitten_();
    }
}

bool Bites::meet(Point one, Point other) const {
    return std::hypot(one.x - other.x, one.y - other.y) < 2 * row_.notch * row_.radius;
}

void Bites::cutByEarlierBites(Clip& shadow, Point at) const {
    const std::vector<EraseMask::Hole>& bites = holder_->eraseMask->holes();
    // The last hole is this bite's own.
    for (auto earlier = bites.begin(); earlier + 1 < bites.end(); ++earlier) {
        if (meet(earlier->centre, at))
            notchOf(row_, earlier->centre).cutOutOf(shadow);
    }
}

void Bites::biteSides(Point at) {
    const Rect sides = sides_->stageBounds();
    // Where the notches cut the dish as well, the dish has gone in the whole notch, not only in the bitten circle.
    const double radius = row_.notchesToppers ? row_.notch * row_.radius : row_.radius;
    if (at.y < sides.top - radius || at.y > sides.bottom + radius)
        return;
    for (const double side : {sides.left, sides.right}) {
        const double past = at.x - side;
        if (std::abs(past) >= radius)
            continue;
        // Its teeth in a round as large as where the dish has gone, as far beyond the side as the bite is within it
        // (or where the bite is, when it lies beyond the side): within the side, the round lies wholly inside that,
        // so that what the scallops take shows what is behind the cake.
        const double outwards = side == sides.left ? -1 : 1;
        const Point centre{side + outwards * std::abs(past), at.y};
        for (const Notched& notched : notched_) {
            // The outline stays along the scallops, within them.
            const Notch scoop{centre, radius - layers.at(notched.layer).grown, row_.squash};
            if (EraseMask* walls = wallsOf(notched))
                scoop.cut(*walls);
            if (notched.sides)
                shadeSide(*notched.sides, row_, scoop, at);
        }
    }
}

EraseMask* Bites::wallsOf(const Notched& notched) {
    Clip& shown = *notched.bitten->parent();
    if (notched.twin) {
        shown.eraseMask = notched_.at(*notched.twin).bitten->parent()->eraseMask;
        return nullptr;
    }
    if (!shown.eraseMask)
        shown.eraseMask = std::make_shared<EraseMask>();
    return shown.eraseMask.get();
}

std::optional<Point> Bites::uneaten() const {
    // A grid over the middle of the dish's box, where a hand plainly points at the dish.
    constexpr int across = 5;
    constexpr int down = 3;
    constexpr double margin = 0.25;
    if (!holder_ || !holder_->eraseMask)
        return std::nullopt;
    const Rect box = holder_->stageBounds();
    std::optional<Point> best;
    double farthest = 0;
    for (int column = 0; column < across; ++column) {
        for (int row = 0; row < down; ++row) {
            const Point spot{box.left + box.width() * (margin + (1 - 2 * margin) * column / (across - 1)),
                             box.top + box.height() * (margin + (1 - 2 * margin) * row / (down - 1))};
            if (!holder_->covers(holder_->fromStage(spot)))
                continue;
            double nearest = std::numeric_limits<double>::infinity();
            for (const EraseMask::Hole& hole : holder_->eraseMask->holes())
                nearest = std::min(nearest, std::hypot(spot.x - hole.centre.x, spot.y - hole.centre.y));
            if (nearest > farthest)
                best = spot, farthest = nearest;
        }
    }
    return best;
}

void Bites::clearCrumbs() {
    step_.clip("eat_cont").removeChildren();
}

void Bites::makeWhole() {
    if (holder_)
        holder_->eraseMask.reset();
    if (inside_)
        inside_->visible = false;
    for (const auto& [bitten, layer, shadows, twin, edges, sides] : notched_) {
        bitten->removeChildren();
        bitten->parent()->eraseMask.reset();
        if (shadows)
            shadows->removeChildren();
        if (edges)
            edges->removeChildren();
        if (sides)
            sides->removeChildren();
    }
    for (const auto& [clip, edge] : cut_) {
        clip->eraseMask.reset();
        edge->removeChildren();
    }
    for (const Ref<Clip>& clip : standing_)
        clip->eraseMask.reset();
    for (const Mouthful& mouthful : mouthfuls_)
        mouthful.figure->alpha = mouthful.alpha;
    for (const Mouthful& piece : pieces_) {
        if (piece.figure)
            piece.figure->alpha = piece.alpha;
    }
    pieces_.clear();
}

} // namespace tw

#include "steps/finale/Bites.h"

#include "artwork/Artwork.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tw {
namespace {

constexpr std::string_view biteListener = "startDrawing";
constexpr std::string_view crumbsLanded = "landed";

/// The layers of a bite's inside that the teeth cut, front to back: the one in front keeps the points between the
/// teeth, the line behind it outlines them, and the shade darkens the near wall of the hollow, as the light comes from
/// the upper left. The rest of the inside lies bare in the bite.
struct Cut {
    std::string_view layer;
    /// How much less of it the teeth take, in stage units.
    double inset;
    /// Where its bite lies, as shares of the bite's radius.
    Point offset;
};

constexpr double lineWidth = 4;
constexpr std::array cuts{Cut{"lip", 0, {}}, Cut{"line", lineWidth, {}}, Cut{"shade", lineWidth, {0.24, 0.34}}};

/// Cuts the marks of a bite out of one layer: the bitten circle, less the points between a ring of teeth of uneven
/// size. An inset draws all of it that much smaller.
void bite(EraseMask& mask, Point centre, double radius, double inset) {
    // As shares of the bite's radius.
    constexpr double tooth = 0.22;
    constexpr std::array unevenness{1.0, 0.85, 1.15, 0.9, 1.2, 0.85, 1.05, 0.9, 1.2, 0.95, 1.1, 0.85, 1.0, 1.15};
    constexpr int teeth = unevenness.size();
    // Each bite's teeth stand a little turned against the last one's.
    const double turned = centre.x + centre.y;
    // Fills the bite up to the points between the teeth.
    constexpr double points = 1 - 0.7 * tooth;
    mask.erase(centre, points * radius - inset);
    for (int each = 0; each < teeth; ++each) {
        const double size = tooth * radius * unevenness.at(each);
        const double angle = turned + 2 * std::numbers::pi * each / teeth;
        mask.erase(centre + Point{std::cos(angle), std::sin(angle)} * (radius - size), size - inset);
    }
}

} // namespace

void Bites::begin(Callback onBitten, Callback onEaten) {
    if (!holder_) {
        holder_ = step_.clip(row_.holder);
        inside_ = holder_->parent()->find("inside");
        const auto* inside = dynamic_cast<const Clip*>(inside_.get());
        for (const Cut& cut : cuts)
            cutLayers_.emplace_back(inside ? inside->find(cut.layer) : nullptr);
        pressed_ = step_.child(row_.pressed);
        for (const std::string& path : row_.movedIn)
            holder_->addChild(step_.child(path));
    }
    onBitten_ = std::move(onBitten);
    onEaten_ = std::move(onEaten);
    holder_->eraseMask = std::make_shared<EraseMask>();
    for (const Ref<Node>& layer : cutLayers_) {
        if (layer)
            layer->eraseMask = std::make_shared<EraseMask>();
    }
    pressed_->on(events::Down, &step_, biteListener, [this] { startDrawing(); });
}

void Bites::startDrawing() {
    step_.playSound(row_.sound);
    EraseMask& mask = *holder_->eraseMask;
    mask.erase(step_.stage().pointer(), row_.radius);
    if (inside_)
        inside_->visible = true;
    for (std::size_t each = 0; each < cuts.size(); ++each) {
        if (cutLayers_[each])
            bite(*cutLayers_[each]->eraseMask, step_.stage().pointer() + cuts[each].offset * row_.radius, row_.radius,
                 cuts[each].inset);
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
}

} // namespace tw

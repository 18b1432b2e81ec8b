#include "steps/finale/Bites.h"

#include "artwork/Artwork.h"

#include <cmath>
#include <numbers>

namespace tw {
namespace {

constexpr std::string_view biteListener = "startDrawing";

/// Cuts the inside's hole: smaller than the bite, with the marks of teeth all round, and a little high, as the dish
/// is seen from above.
void nibble(EraseMask& mask, Point bite, double radius) {
    constexpr int teeth = 7;
    // As shares of the bite's radius.
    constexpr double lift = 0.14;
    constexpr double jaw = 0.5;
    constexpr double toothMark = 0.26;
    const Point centre = bite - Point{0, lift * radius};
    mask.erase(centre, jaw * radius);
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double angle = bite.x + 2 * std::numbers::pi * tooth / teeth;
        mask.erase(centre + Point{std::cos(angle), std::sin(angle)} * (jaw * radius), toothMark * radius);
    }
}

} // namespace

void Bites::begin(Callback onEaten) {
    if (!holder_) {
        holder_ = step_.clip(row_.holder);
        inside_ = holder_->parent()->find("inside");
        pressed_ = step_.child(row_.pressed);
        for (const std::string& path : row_.movedIn)
            holder_->addChild(step_.child(path));
    }
    onEaten_ = std::move(onEaten);
    holder_->eraseMask = std::make_shared<EraseMask>();
    if (inside_)
        inside_->eraseMask = std::make_shared<EraseMask>();
    pressed_->on(events::Down, &step_, biteListener, [this] { startDrawing(); });
}

void Bites::startDrawing() {
    step_.playSound(row_.sound);
    EraseMask& mask = *holder_->eraseMask;
    mask.erase(step_.stage().pointer(), row_.radius);
    if (inside_) {
        inside_->visible = true;
        nibble(*inside_->eraseMask, step_.stage().pointer(), row_.radius);
    }

    Clip& crumbLayer = step_.clip("eat_cont");
    Clip& crumb = crumbLayer.addChild(step_.context().artwork.create(row_.crumbs));
    crumb.name = "maskeatmcfinish";
    crumb.moveTo(crumbLayer.pointer());
    step_.clip("eat_loader").nextFrame();

    if (std::ssize(mask.holes()) == perDish) {
        pressed_->off(events::Down, &step_, biteListener);
        onEaten_();
    }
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

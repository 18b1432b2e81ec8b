#include "steps/finale/Bites.h"

#include "artwork/Artwork.h"

namespace tw {
namespace {

constexpr std::string_view biteListener = "startDrawing";
/// The hole in the inside, in radii of the bite: a little high, as the dish is seen from above.
constexpr double innerRadius = 0.66;
constexpr Point innerOffset{0, -0.16};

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
        inside_->eraseMask->erase(step_.stage().pointer() + innerOffset * row_.radius, innerRadius * row_.radius);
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

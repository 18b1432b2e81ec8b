#include "steps/finale/Bites.h"

#include "artwork/Artwork.h"

namespace tw {
namespace {

constexpr std::string_view biteListener = "startDrawing";

} // namespace

void Bites::begin(Callback onEaten) {
    if (!holder_) {
        holder_ = step_.clip(row_.holder);
        pressed_ = step_.child(row_.pressed);
        for (const std::string& path : row_.movedIn)
            holder_->addChild(step_.child(path));
    }
    onEaten_ = std::move(onEaten);
    holder_->eraseMask = std::make_shared<EraseMask>();
    pressed_->on(events::Down, &step_, biteListener, [this] { startDrawing(); });
}

void Bites::startDrawing() {
    step_.playSound(row_.sound);
    EraseMask& mask = *holder_->eraseMask;
    mask.erase(step_.stage().pointer(), row_.radius);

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
}

} // namespace tw

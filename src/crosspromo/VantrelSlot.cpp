/*
 * Fits the service banner into a slot placed in the artwork. On reaching the stage, the slot
 * measures itself, undoes its scale and hands the client a geometry scaled from one of two
 * designs; on leaving, it asks the client to hide the banner. Each handler removes itself first,
 * so a slot does this once.
 */
#include "crosspromo/VantrelSlot.h"

#include "crosspromo/VanTrel.h"

#include <cmath>

namespace tw {
namespace {

// The banner as it was designed; a slot of another size scales these.
constexpr BannerGeometry horizontalDesign{BannerType::Horizontal, {0, 0, 780, 300}, Rect::sized(20, 20, 742, 264), 242};
constexpr BannerGeometry verticalDesign{BannerType::Vertical, {0, 0, 300, 780}, Rect::sized(18, 28, 264, 742), 242};

// Scales both axes separately and rounds down. A slot of 390 by 150 takes the horizontal design at
// half size: container at 10, 10, measuring 371 by 132, thumbs of 121. The thumb follows the
// height in both designs, and a square slot counts as vertical.
BannerGeometry geometryFor(Size slot) {
    const BannerGeometry& design = slot.width > slot.height ? horizontalDesign : verticalDesign;
    const auto across = [&](double length) { return std::floor(length * slot.width / design.area.width()); };
    const auto down = [&](double length) { return std::floor(length * slot.height / design.area.height()); };
    const Rect& icons = design.container;
    return {design.type, Rect::sized(0, 0, slot.width, slot.height),
            Rect::sized(across(icons.left), down(icons.top), across(icons.width()), down(icons.height())),
            down(design.thumbSize)};
}

} // namespace

Vantrel::Vantrel(Stage& stage, std::shared_ptr<const Timeline> timeline, Ref<VanTrel> client)
    : Clip(stage, std::move(timeline)), client_(std::move(client)) {
    on(events::AddedToStage, this, &Vantrel::showBanner);
}

void Vantrel::showBanner() {
    off(events::AddedToStage, this);
    on(events::RemovedFromStage, this, &Vantrel::hideBanner);
    // Read before the scale is reset, since the slot's size includes that scale. The measuring
    // child is then given the size directly, and the banner inside is drawn unscaled.
    const Size slot{width(), height()};
    setScale(1);
    Node& measure = child("vantrel_btn");
    measure.setWidth(slot.width);
    measure.setHeight(slot.height);
    measure.visible = false;
    if (client_)
        client_->show(*this, geometryFor(slot));
}

void Vantrel::hideBanner() {
    off(events::RemovedFromStage, this);
    if (client_)
        client_->hide();
}

} // namespace tw

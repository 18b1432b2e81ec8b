/*
 * Fits the gear group into its holder once it reaches the stage: the quarter it stands in picks
 * the menu's frame, the content is kept inside the stage's edges, and the two borrowed buttons go
 * into the menu's slots. From then on a frame handler compares the holder's frame with the one
 * noted at set-up, and removes the group at the first difference.
 */
#include "privacy/BtnConfig.h"

#include "artwork/Artwork.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr double farAway = 5000;
constexpr double borderOffset = 10;

/// Clockwise from 1 at the top left; a point on a midline counts as 1.
int quadrantOf(Point point) {
    const double across = std::trunc(point.x) - stageRect.centre().x;
    const double down = std::trunc(point.y) - stageRect.centre().y;
    if (across == 0 || down == 0)
        return 1;
    if (down < 0)
        return across < 0 ? 1 : 2;
    return across > 0 ? 3 : 4;
}

void fillSlot(Clip& slot, const std::shared_ptr<Clip>& button) {
    slot.removeChildren();
    slot.addChild(button);
}

} // namespace

BtnConfigMc::BtnConfigMc(Stage& stage, Artwork& artwork, BtnConfigSettings settings,
                         std::shared_ptr<Clip> btnMainPrivacy, std::shared_ptr<Clip> btnMainConsent)
    : Clip(stage), settings_(settings), btnMainPrivacy_(std::move(btnMainPrivacy)),
      btnMainConsent_(std::move(btnMainConsent)), content_(addChild(artwork.create("privacy/buttons/BtnConfig"))) {
    name = "BtnConfigMc";
    content_.name = "BtnConfig";
    on(events::AddedToStage, this, &BtnConfigMc::setUp);
}

void BtnConfigMc::setUp() {
    // Set-up runs once, even if the group is added to a stage again.
    off(events::AddedToStage, this);
    const int quadrant = quadrantOf(content_.toStage({}));
    Clip& menu = content_.clip("menu");
    // Each quarter has a pair of frames: quarter 3 stops at 5, and the step at the end of set-up
    // moves it to 6 when the consent button is visible.
    menu.gotoAndStop(2 * quadrant - 1);
    align(quadrant);
    fillSlot(menu.clip("btnPrv"), btnMainPrivacy_);
    fillSlot(menu.clip("btnCns"), btnMainConsent_);
    toFront();
    holderFrame_ = parent()->currentFrame();
    on(events::EnterFrame, this, &BtnConfigMc::watchHolder);
    if (btnMainConsent_->scaleX > 0)
        menu.nextFrame();
}

void BtnConfigMc::align(int quadrant) {
    // Overshoots on purpose; the clamp below brings the content back to the nearest permitted
    // edge.
    if (settings_.btnConfigMagnetCorner)
        moveTo({quadrant == 2 || quadrant == 3 ? farAway : -farAway, quadrant >= 3 ? farAway : -farAway});
    setScale(settings_.btnConfigSize);

    const Node& gear = content_.child("btnConfig");
    // With the default border of 5 the margin is -5, so a gear 60 wide keeps its origin 25 from
    // the side.
    const double margin = settings_.btnConfigBorder - borderOffset;
    const double side = std::trunc(std::trunc(gear.width() / 2) + margin);
    const double top = std::trunc(std::trunc(gear.height() / 2) + margin);
    const Point origin = content_.toStage({});
    content_.moveTo(
        fromStage({std::clamp(origin.x, side, stageWidth - side), std::clamp(origin.y, top, stageHeight - top)}));
}

void BtnConfigMc::watchHolder() {
    // The stage is checked first, because a group that has left it may have no parent to ask.
    if (onStage() && parent()->currentFrame() == holderFrame_)
        return;
    off(events::EnterFrame, this);
    removeFromParent();
}

} // namespace tw

#include "platform/desktop/Painter.h"

#include "platform/desktop/Damage.h"
#include "platform/desktop/Flatten.h"
#include "stage/Stage.h"

#include <utility>

namespace tw {
namespace {

/// Drops the sprites that were drawn from a stand-in, so that their items are drawn again: from their own size if it
/// has come.
void dropStandIns(DrawList& list, Damage& damage) {
    for (DrawItem& item : list) {
        if (item.sprite.standIn) {
            damage.add(item.box);
            item.sprite = {};
        }
        dropStandIns(item.children, damage);
    }
}

} // namespace

std::vector<PixelBox> Painter::paint(const Stage& stage, const Surface& target) {
    if (boxOf(target) != display_) {
        display_ = boxOf(target);
        shown_.clear();
        invalidate();
    }
    Damage damage(display_);
    if (!std::exchange(valid_, true)) {
        damage.add(display_);
        compositor_.forgetTarget();
    }
    auto [list, inTheWings] = flatten(stage.top(), display_, text_, std::move(spare_));
    damage.addChanges(shown_, list);
    rescueSprites(shown_, list);
    spare_ = std::exchange(shown_, std::move(list));
    spare_.clear();
    if (sprites_.picturesCame())
        dropStandIns(shown_, damage);
    if (damage.boxes().empty())
        return {};
    for (const std::string& file : sprites_.equip(shown_, inTheWings, display_))
        stage.reportFault("cannot read the picture " + file);
    compositor_.draw(shown_, target, damage.boxes());
    return damage.boxes();
}

} // namespace tw

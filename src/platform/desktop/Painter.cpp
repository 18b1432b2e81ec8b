#include "platform/desktop/Painter.h"

#include "platform/desktop/Damage.h"
#include "platform/desktop/Flatten.h"
#include "stage/Stage.h"

#include <utility>

namespace tw {

std::vector<PixelBox> Painter::paint(const Stage& stage, const Surface& target) {
    if (boxOf(target) != display_) {
        display_ = boxOf(target);
        shown_.clear();
        invalidate();
    }
    Damage damage(display_);
    if (!std::exchange(valid_, true))
        damage.add(display_);
    auto [list, inTheWings] = flatten(stage.top(), display_, text_);
    damage.addChanges(shown_, list);
    rescueSprites(shown_, list);
    shown_ = std::move(list);
    if (damage.boxes().empty())
        return {};
    for (const std::string& file : sprites_.equip(shown_, inTheWings, display_))
        stage.reportFault("cannot read the picture " + file);
    compositor_.draw(shown_, target, damage.boxes());
    return damage.boxes();
}

} // namespace tw

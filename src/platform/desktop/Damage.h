#pragma once

#include "platform/desktop/DrawItem.h"

namespace tw {

/// The parts of a display that must be drawn again, kept as a few boxes that do not overlap.
class Damage {
public:
    explicit Damage(const PixelBox& display) : display_(display) {}

    void add(PixelBox box);
    /// Adds wherever two frames differ, and hands the sprites that are still good from the old frame to the new.
    void addChanges(DrawList& before, DrawList& now);

    const std::vector<PixelBox>& boxes() const { return boxes_; }

private:
    void addChanges(DrawItem& before, DrawItem& now);

    PixelBox display_;
    std::vector<PixelBox> boxes_;
};

/// Hands on the good sprites that `addChanges` left behind: those of items that have entered or left an effect.
void rescueSprites(DrawList& before, DrawList& now);

} // namespace tw

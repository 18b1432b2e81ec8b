#pragma once

#include "steps/finale/PanelFinale.h"

namespace tw {

/// Recipe 4's finale: the slot `c1`, its candles, is taken off the cake while that is eaten.
class BirthdayFinale : public PanelFinale {
public:
    using PanelFinale::PanelFinale;

private:
    void decorated() override {
        PanelFinale::decorated();
        candles_ = child("plate.c1");
        candles_->visible = false;
    }
    void showFinishedDish() override {
        PanelFinale::showFinishedDish();
        candles_->visible = true;
    }

    Ref<Node> candles_;
};

} // namespace tw

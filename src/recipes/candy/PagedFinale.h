#pragma once

#include "steps/finale/PanelFinale.h"

namespace tw {

/// Recipe 2's finale: its categories fill two pages, which the button `changepanel` turns, and a second plate
/// `plate1` with the same decorations takes the eaten one's place on the end screen.
class PagedFinale : public PanelFinale {
public:
    PagedFinale(const StepContext& context, DecoratingRow decorating, FinaleRow finale);

private:
    void strfun() override;
    void plateArrived() override;
    void turnPage();
    void decorated() override;
    void showFinishedDish() override;
};

} // namespace tw

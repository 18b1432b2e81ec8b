/*
 * Joins the shop and the garden into one step by overriding `listDone`. When the shopping list is
 * finished, the "nextbt" button leads to the garden instead of ending the step. There the moles
 * come first, the carrots second, and the same button is offered again. Only its second press
 * reaches the base class's `listDone`.
 */
#include "recipes/mirelo11/MarketStep.h"

namespace tw::mirelo11 {
namespace {

constexpr Hook commanDrag{"commanDrag"}; ///< The garden is there, and its moles may be armed.
constexpr int gardenFrame = 2;

// The ranges run on without a gap from 1 to 41, which matches `storeItems`; the last page holds
// item 41 alone.
ShopRow marketRow(const std::string& scene) {
    return {.scene = scene,
            .storeItems = 41,
            .list = {.pages = {{{1, 3}, {4, 7}, {8, 11}, {12, 15}},
                               {{16, 18}, {19, 21}, {22, 25}, {26, 29}},
                               {{30, 31}, {32, 34}, {35, 37}, {38, 40}},
                               {{41, 41}}}},
            .basketPlace = {17, 199}};
}

} // namespace

MarketStep::MarketStep(const StepContext& context, const std::string& scene) : ShoppingStep(context, marketRow(scene)) {
    child("nextbt").visible = false;
    // The garden, a whole stage, comes in mid-step while the shop fills the picture cache.
    foresee(gardenFrame);
    on(commanDrag, [this] { moles_.arm(); });
}

void MarketStep::listDone() {
    root().makeLabel(clip("nextbt"), Label::marketNext);
    offerNext([this] { enterGarden(); });
}

void MarketStep::offerNext(Callback answer) {
    Node& button = child("nextbt");
    button.visible = true;
    // The press handler owns `answer`, so the one button can lead to a different place at each
    // offer.
    armPress(button, [this, &button, answer = std::move(answer)] {
        playSound("click");
        button.visible = false;
        answer();
    });
}

void MarketStep::enterGarden() {
    gotoAndStop(gardenFrame);
    attach("dragbg", {{1, cue::ownChild("hand_mc", cue::hidden), commanDrag}});
    moles_.begin([this] { carrots_.begin([this] { offerNext([this] { leaveGarden(); }); }); });
}

void MarketStep::leaveGarden() {
    child("stop_mc").toFront();
    ShoppingStep::listDone();
}

} // namespace tw::mirelo11

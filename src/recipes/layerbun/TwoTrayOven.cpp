/*
 * Runs the oven step through two bakes, with one row of cues that covers both. The first landing
 * of a baked tray starts an exchange: both trays slide out, the raw one returns as the second
 * tray, and startfun begins its turn. The count arr_ tells the two rounds apart.
 */
#include "recipes/layerbun/TwoTrayOven.h"

#include "recipes/layerbun/Tables.h"
#include "stage/Transitions.h"

namespace tw::layerbun {
namespace {

constexpr double exchangeDelay = 1000;
constexpr double slideSeconds = 1;
constexpr int secondTrayFrame = 2;
constexpr Point handAway{-809, 478};
constexpr Point rawTrayAway{-297, 651};
constexpr Point rawTraySpot{191, 651};
constexpr Point bakedTrayAway{1991, 646};
constexpr Point bakedTraySpot{929, 646};

OvenRow twoBakes(const std::string& scene) {
    const Bake second{
        .closed = 0, .open = 51, .trayIn = 52, .shut = 61, .bakeSound = 65, .baked = 81, .reopen = 91, .openSound = ""};
    OvenRow row = ovenRow();
    row.scene = scene;
    row.cues = ovenCues({bake(), second});
    row.hands.cavity = {0, -30};
    row.blocksEntrance = true;
    return row;
}

} // namespace

TwoTrayOven::TwoTrayOven(const StepContext& context, const std::string& scene) : OvenStep(context, twoBakes(scene)) {
    // The oven asks for the second tray long before that has arrived.
    on(cue::startfun, [this] {
        // After the first landing arr_ is 1, so the cue is ignored and bringSecondTray calls
        // startfun once its slide has ended.
        if (arr_ == 0)
            startfun();
    });
}

void TwoTrayOven::bakedTrayLanded() {
    if (++arr_ == 1) {
        oven().nextFrame();
        pointAt(handAway);
        after(exchangeDelay, [this] { takeFirstTrayAway(); });
        return;
    }
    clip("item3").gotoAndStop(secondTrayFrame);
    pointAt(handAway);
    OvenStep::bakedTrayLanded();
}

void TwoTrayOven::takeFirstTrayAway() {
    tween(tray(), slideSeconds, towards(rawTrayAway));
    // Both slides last slideSeconds, so one callback serves for the two. With unequal times the
    // second tray could be set up while the first still moves.
    tween(child("item3"), slideSeconds, towards(bakedTrayAway), [this] { bringSecondTray(); });
}

void TwoTrayOven::bringSecondTray() {
    child("item3").visible = false;
    child("item3").moveTo(bakedTraySpot);
    tray().gotoAndStop(secondTrayFrame);
    tray().visible = true;
    tray().child("sh").visible = true;
    tween(tray(), slideSeconds, towards(rawTraySpot), [this] { startfun(); });
}

} // namespace tw::layerbun

/*
 * Bakes in an oven that fails on the first try and needs a new wheel. The oven clip's frames are
 * the states, and its cues raise hooks that the constructor answers with hints and changes. The
 * path runs from loading the tray through the dead oven at 16, the wheel's removal at 17 and its
 * replacement at 19 to the real bake, which ends at 230. Base class methods handle the tray and
 * the countdown.
 */
#include "recipes/cake/WheelOven.h"

#include "recipes/cake/Tables.h"

namespace tw::cake {
namespace {

constexpr Hook gott{"gott"};           ///< The oven has given out.
constexpr Hook wheelfun1{"wheelfun1"}; ///< The broken wheel can be pulled off.
constexpr Hook wheelfun{"wheelfun"};   ///< It is off.
constexpr Hook aaa{"aaa"};             ///< The new wheel is on.
constexpr Hook bakeOver{"bakeOver"};   ///< The bake's pictures have run out before the countdown.

constexpr double trayDelay = 100;
constexpr int wheelFitted = 19;
constexpr int baked = 230;
constexpr int trayOut = 232;
constexpr double spareDelay = 300;

// Where the hint hands point: from the oven's origin, and on the stage.
constexpr Point door{50, -100};
constexpr Point atDeadOven{820, 300};
constexpr Point atBrokenWheel{705, 366};
constexpr Point atSpare{1173, 228};
constexpr Point atWheelSocket{810, 310};

std::vector<Cue> wheelOvenCues() {
    using namespace cue;
    const Verb doorPress = onOvenPress("hit", playNext);
    // Sets gap11, without which the spare in pp ignores clicks, and ends with the hook that moves
    // the hand to it.
    const Verb pullWheel{set(gap11), ownChild("wheel", hidden), ownChild("tt", hidden), hideHand, wheelfun};
    // The first try only blocks the step: its countdown never gets to tick.
    const Verb block(+[](Step& step, Clip&) { step.block(true); });
    // Frame 227 raises bakeOver before the clip reaches its stop at 230; countdownEnded then jumps
    // there.
    return {{1, stop, doorPress},
            {5, stop, "OvenOpen", startfun},
            {6, stop, "trayInsertOven", doorPress},
            {7, "OvenClose", hideHand, block},
            {16, stop, gott, doorPress},
            {17, stop, wheelfun1, "OvenOpen", onClick("tt", pullWheel)},
            {wheelFitted, stop, aaa, doorPress},
            {20, "OvenClose", hideHand, timerfun},
            {22, held("ovanrun")},
            {227, bakeOver},
            {baked, stop, stopSound, doorPress},
            {231, stop, "OvenOpen", startfun1},
            {trayOut, stop, onOvenPress("hit1", playNext)},
            {235, stop, finalfun}};
}

OvenRow wheelOvenRow(const std::string& scene) {
    return {.scene = scene,
            .cues = wheelOvenCues(),
            .hands = {.place = {1086, 441}, .openDoor = door, .bakedDoor = {50, -50}},
            .pickSound = "objpick",
            .growth = 0.2,
            .endsAtLanding = true,
            .advanceDelay = 500};
}

} // namespace

WheelOven::WheelOven(const StepContext& context, const std::string& scene) : OvenStep(context, wheelOvenRow(scene)) {
    using namespace cue;
    // The first part goes at once; the pin follows 300 later, together with the hook that starts
    // the carrying.
    const Verb handOver{ownChild("mm1", hidden), later(spareDelay, {ownChild("pin1", hidden), cue::drgfun})};
    attach("pp", {{1, onClick("mm1", ifSet(gap11, handOver))}});
    on(gott, [this] {
        // Undoes the block set on frame 7, so that the dead oven's door can be pressed.
        block(false);
        pointAt(atDeadOven);
    });
    on(wheelfun1, [this] { pointAt(atBrokenWheel); });
    on(wheelfun, [this] {
        child("hand_mc1").moveTo(atSpare);
        child("hand_mc1").visible = true;
    });
    on(cue::drgfun, [this] { drgfun(); });
    on(aaa, [this] { pointAtOven(door); });
    on(bakeOver, [this] { countdownEnded(); });
    // The row ends the step when the tray lands, so the hook on frame 235 has nothing to do here.
    on(finalfun, [] {});
}

void WheelOven::start() {
    after(trayDelay, [this] { presentTray(); });
}

void WheelOven::drgfun() {
    // The spare's holder goes, and item4 is carried in its stead. Its landing skips the oven from
    // the open, broken state to frame 19.
    child("pp").visible = false;
    child("hand_mc1").visible = false;
    pointAt(atWheelSocket);
    carryTo(child("item4"), oven(), [this] { oven().gotoAndPlay(wheelFitted); });
}

void WheelOven::countdownEnded() {
    // The clock may still be running when the pictures end, so it is stopped along with the sounds
    // before the oven jumps to its baked frame.
    countdown().stop();
    root().stopSound();
    root().stopCommon();
    oven().gotoAndStop(baked);
    block(false);
    pointAtOven(row().hands.bakedDoor);
}

void WheelOven::bakedTrayLanded() {
    // Frame 232 takes a press on hit1, where the baked frame took it on hit.
    oven().gotoAndStop(trayOut);
    OvenStep::bakedTrayLanded();
}

} // namespace tw::cake

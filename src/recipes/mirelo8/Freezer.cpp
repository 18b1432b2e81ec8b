// The glaze is mixed, chilled in the freezer `ovan`, and stirred.
#include "recipes/mirelo8/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::mirelo8 {

using namespace kit;

namespace {

// Frames of the clip `ovan`. The cues below stop it at 2, 3, 40, 41 and 42, but not at 4 or 5, so
// playing from `closing` runs on through `running` to `frozen`.
enum FreezerFrame { openEmpty = 2, loaded = 3, closing = 4, running = 5, frozen = 40, openChilled = 41, closed = 42 };

constexpr int chilledGlazeFrame = 38;

// The bowl is hidden while `obj` stands in for it on the pointer, and is shown again, on frame 38,
// once `obj` is dropped back on it.
Beat chill() {
    const Spot freezer = fixedAt(1157, 196);
    // Both spots serve taps on `ovan` itself. Only the hand moves, 150 to the left, when the next
    // tap is to shut the door.
    const Spot openDoor = fixedAt(1007, 196);
    const auto tapFreezer = [](const Spot& hand, FreezerFrame from) {
        return Tap{.on = "ovan", .hand = hand, .then = tell("ovan", playFrom(from))};
    };
    // Ten ticks of 300 ms make 3 seconds. `tx` appears when nine are left, so the readout is not
    // seen before its first change. `stopHeld` ends the hum that frame 5 starts.
    const Beat countDown = sequence({
        Timer{.field = "tx.time_txt", .ticks = 10, .tickMilliseconds = 300, .whenLeft = {{9, tell("tx", shown)}}},
        tell("tx", hidden),
        stopHeld,
    });
    // A loop beside the countdown repeats until `ovan` is on frame 40, where its cue stops it.
    return sequence({
        tapFreezer(freezer, openEmpty),
        Tap{.on = "bowl", .hand = Spot{0, -100}, .sound = "click", .then = tell("bowl", hidden)},
        CarryOver{.hand = freezer,
                  .piece = "obj",
                  .dropTargets = {"ovan"},
                  .then = sequence({tell("obj", hidden), tell("ovan", play), sound("click")})},
        tapFreezer(openDoor, closing),
        blocker(true),
        together({countDown, repeatUntil(onFrame(frozen, "ovan"), delay(0))}),
        blocker(false),
        tapFreezer(freezer, openChilled),
        delay(1000),
        Tap{.on = "ovan.item4", .hand = freezer, .sound = "click", .then = tell("ovan.item4", hidden)},
        CarryOver{.look = to(2),
                  .hand = {0, -50},
                  .piece = "obj",
                  .dropTargets = {"bowl"},
                  .then = sequence({tell("obj", hidden), tell("bowl", {shown, to(chilledGlazeFrame)})})},
        tapFreezer(openDoor, closed),
    });
}

} // namespace

BowlTable chilledGlaze() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(60)};
    table.style.faces.busy = calm;
    table.style.faces.segmentEnd = calm;
    // Frame 42 stands in two rows, since it both stops the clip and sounds the door.
    table.cues = {{"bowl", {{"stir", stop, mixCallFun}}},
                  {"ovan",
                   {{{openEmpty, openChilled}, stop, "Fridgeopeningdoor"},
                    {loaded, stop, "click"},
                    {{frozen, closed}, stop},
                    {{closing, closed}, "Fridgeclosingdoor"},
                    {running, held("FreezerHumSound")}}}};
    table.setUp = {tell("tx", hidden)};
    // `chill` has to come before item 3, as stirring goes on from the chilled bowl to frame 60,
    // which is also the table's end frame.
    table.script = {
        slide(1, {778, 587}),
        face(calm),
        slide(2, {1020, 563}),
        use(1, TiltPour{}).park({50, -80}),
        use(2, DropIn{}).bottle(),
        batchChange({1, 2}, {}),
        chill(),
        slide(3, {885, 588}),
        use(3, DropIn{}).on(mixCallFun, Hold{.hint = glazeHint, .sound = "stir3", .stopFrame = 60}),
    };
    return table;
}

} // namespace tw::mirelo8

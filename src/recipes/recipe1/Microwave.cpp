// The microwave: its clip `wav` goes one frame on at each stage, and the step arms its controls in turn.
#include "recipes/recipe1/Tables.h"

namespace tw::recipe1 {
namespace {

using namespace kit;

constexpr double pause = 500;
// The spot is shown fainter for the second carry, whose plate is itself a part of the vessel.
constexpr double fadedSpot = 0.4;

// The tap moves the clip on by a single frame, so the same beat serves any stage at which that
// door is shown.
Beat pressDoor(Part door, double handY, std::string sound) {
    Glow inside = whiteGlow;
    inside.inner = true;
    return Tap{.on = std::move(door),
               .hand = Spot{0, handY},
               .sound = std::move(sound),
               .glow = inside,
               .then = tell("vessel", stepOn())};
}

/// The plate is dragged to the spot `hit`, which shows from the press on.
Use carry(Part plate, double spotAlpha) {
    // The spot's alpha is set at the press, not when the table is built, and the vessel comes to
    // the front with it.
    return use(std::move(plate), DropIn{.then = endTurn()}).whenPressed(code([spotAlpha](BowlStep& step) {
        step.vessel().child("hit").alpha = spotAlpha;
        step.vessel().toFront();
    }));
}

} // namespace

BowlTable microwave() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(28)};
    table.style.openingDelay = pause;
    table.style.offer.pulse = whiteGlow;
    table.style.offer.pulsesBothWays = true;
    table.style.offer.pulseScale = 1.05;
    table.style.drop.vessel = "wav";
    table.style.drop.targets = {"vessel.hit"};
    table.style.drop.missSeconds = 0.6;
    // A plate that lands moves the clip on by one frame, just as a door does. After the stop at
    // 25, the door opens on 26, the plate lands on 27, and shutting the door gives 28, the end
    // frame.
    table.style.drop.vesselStart = stepOn();
    table.cues = {{"wav", {{3, "OvenOpen"}, {25, stop}}}};

    const Beat open = sequence({onlyIfInstalled(), pressDoor("vessel.door", -150, "OvenOpen")});
    const Beat shut = sequence({delay(pause), pressDoor("vessel.door2", 150, "OvenClose")});
    const Beat rise = tell("vessel", playNext);
    // The timer runs 15 ticks of 200 ms, 3 seconds in all. With nine left, after 1.2 seconds,
    // `rise` sets the clip playing, and the cue at 25 stops it. `open` and `shut` are each used
    // twice, so a change to either affects both rounds.
    table.script = {
        open,
        carry("plate1", 1),
        shut,
        Tap{.on = "vessel.on_btn", .hand = Spot{0, -230}, .sound = "microwaveButton", .glow = whiteGlow},
        held("ovanrun"),
        tell("vessel.on_btn", playFrom(2)),
        Timer{.field = "wav.time_txt", .ticks = 15, .tickMilliseconds = 200, .whenLeft = {{9, rise}}},
        stopHeld,
        tell("vessel.on_btn", to(1)),
        delay(pause),
        open,
        carry("vessel.plate2", fadedSpot)
            .with(&Style::press, &Style::Press::targetGlow, whiteGlow)
            .with(&Style::press, &Style::Press::shadow, ""),
        shut,
    };
    return table;
}

} // namespace tw::recipe1

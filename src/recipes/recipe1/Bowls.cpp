// The steps in which things are poured and mixed.
#include "recipes/recipe1/Tables.h"

namespace tw::recipe1 {
namespace {

using namespace kit;

/// A tilt-pour. While the item waits or turns, a release on it only shows the hint again.
Beat pour() {
    constexpr std::string_view listener = "tiltHintAgain";
    const auto listen = [=](BowlStep& step) {
        step.dummy_mc->on(events::Up, &step, listener, [&step] { step.showHint(tiltHint); });
    };
    const auto stopListening = [=](BowlStep& step) { step.dummy_mc->off(events::Up, &step, listener); };
    return sequence({code(listen), TiltPour{}, code(stopListening)});
}

/// The tool goes in, and a finger held down mixes up to the stop frame.
Use mixWith(Part tool, Hint hint, std::string sound, int stopFrame, Beat then = {}) {
    return use(std::move(tool), DropIn{.hint = hint})
        .on(mixerFun, Hold{.sound = std::move(sound), .stopFrame = stopFrame, .then = std::move(then)});
}

/// The turns of items 1, 2 and so on. Each offer but the stove's is made only while the step is installed.
Beat inTurn(const std::vector<Beat>& uses, const Beat& gate = onlyIfInstalled()) {
    std::vector<Beat> turns;
    for (const Beat& each : uses)
        turns.push_back(sequence({gate, spotlight("shadow" + std::to_string(turns.size() + 1)), each}));
    return sequence(std::move(turns));
}

/// One tool serves `bowl1` and then `bowl2`. It stays on the pointer after a miss, and goes home in between.
BowlTable eachDish(Use tool, const std::vector<Cue>& cues) {
    tool.whenPressed(arrowOver("vessel")).whenDropped(noArrow());
    BowlTable table{.style = recipeStyle(), .cues = {{"bowl1", cues}, {"bowl2", cues}}};
    table.style.press.targetGlow = cyanGlow;
    table.style.drop.vessel = "bowl1";
    table.style.drop.targets = {"vessel"};
    table.style.drop.missReturn = false;
    table.style.pour.tiltPark = {30, -30};
    table.script = {inTurn({Use(tool)
                                .with(&Style::back, &Style::Return::item, true)
                                .with(&Style::back, &Style::Return::shadowAfterUse, true)}),
                    onlyIfInstalled(), Use(tool).into("bowl2")};
    return table;
}

} // namespace

/// On the stove: chocolate, sugar and milk, stirred until they have melted.
BowlTable meltChocolate() {
    constexpr double pause = 100;
    BowlTable table{.style = recipeStyle(), .end = onFrame(153)};
    table.style.offer.pulse = whiteGlow;
    table.style.offer.pulsesBothWays = true;
    table.style.press.heldFrame = 2;
    table.style.drop.vessel = "stove_mc";
    table.cues = {{"stove_mc",
                   {{40, stop, ifItem(1, tweenfun)},
                    {80, stop, ifItem(2, tweenfun)},
                    {100, stop, ifItem(3, tweenfun)},
                    {"stir", stop, mixerFun}}}};
    const StoveKnob knob{
        .knob = "vessel.on_btn", .hand = fixedAt(678.9, 512.8), .turn = playFrom(2), .glow = whiteGlow};
    table.script = {
        onlyIfInstalled(),
        knob,
        tell("vessel.fire", shown),
        delay(pause),
        inTurn({use(1, pour()), use(2, pour()), use(3, pour()), mixWith(4, panHint, "SpreadingPan", 153)}, Beat()),
        delay(pause),
        knob,
        tell("vessel.fire", hidden),
    };
    return table;
}

/// Flour is whisked into the melted chocolate.
BowlTable whiskInFlour() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(93)};
    table.style.endsWithNextButton = true;
    table.cues = {{"bowl", {{40, stop, ifItem(1, tweenfun)}, {"whisk", stop, mixerFun}}}};
    table.script = {inTurn({use(1, pour()), mixWith(2, whiskHint, "stir3", 93)})};
    return table;
}

/// A cupful of the dough for each dish.
BowlTable fillDishes() {
    return eachDish(use("cup", pour()), {});
}

/// The spoon smooths both fillings.
BowlTable smoothDishes() {
    return eachDish(mixWith("spoon", spoonHint, "SpreadingPan", 54, endTurn()), {{"stir", stop, mixerFun}});
}

/// Cocoa and sugar over both dishes.
BowlTable dustDishes() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(62)};
    table.style.endsWithNextButton = true;
    table.style.pour.tiltPark = {150, -160, "bowl1"};
    table.cues = {{"bowl", {{{8, 37}, "powder2"}, {31, stop, ifItem(1, tweenfun)}, {62, stop, tweenfun}}}};
    table.script = {inTurn({use(1, pour()), use(2, pour())})};
    return table;
}

/// Cocoa, butter, cream and milk, whisked into frosting.
BowlTable frosting() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(178)};
    table.style.press.heldFrame = 2;
    table.cues = {{"bowl",
                   {{40, stop, ifItem(1, tweenfun)},
                    {55, stop, ifItem(2, tweenfun)},
                    {95, stop, ifItem(3, tweenfun)},
                    {125, stop, ifItem(4, tweenfun)},
                    {"whisk", stop, mixerFun}}}};
    table.script = {inTurn({
        use(1, pour()),
        use(2, pour()).park({150, -50, "bowl1"}).with(&Style::pour, &Style::Pour::turnAngle, -40),
        use(3, pour()),
        use(4, pour()),
        mixWith(5, frostingHint, "stir3", 178),
    })};
    return table;
}

} // namespace tw::recipe1

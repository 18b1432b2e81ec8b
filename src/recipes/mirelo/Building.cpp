// The cake is stacked and topped.
#include "recipes/mirelo/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::mirelo {

using namespace kit;

namespace {

/// The cake is drawn to the left of its origin, and the cream bowl to the right of its own.
const Spot overCake{-230, -120, "bowl"};
const Spot overCream{150, -200, "bowl1"};
constexpr double offstageX = 2555;
constexpr Point pileSpot{932, 595};

Style buildingStyle() {
    Style style = recipeStyle();
    style.press.hand = overCake;
    style.drop.targets = {"bowl.bowlhit", "bowl1.bowlhit"};
    style.back.from = Spot{120, -60, "bowl"};
    style.back.usedFrame = 0;
    return style;
}

/// The proxy shows an item's portion on the frame of the item's number.
Use portion(int item, Beat action, Verb pressed = {}) {
    return use(item, std::move(action)).proxy({.look = to(item), .item = std::move(pressed)});
}

/// The tool is dipped into the cream bowl, comes back loaded, and spreads while a finger is held down.
Use spreadCream(int tool, Hint hint, int stopFrame, Beat atCake = DropIn{}) {
    return portion(tool, DropIn{}, hidden)
        .into("bowl1")
        .hand(overCream)
        .on(autofun,
            CarryOver{.into = "bowl", .look = ownChild("obj", to(2)), .hand = overCake, .then = std::move(atCake)})
        .on(mixCallFun, Hold{.hint = hint, .sound = "creamsound", .stopFrame = stopFrame});
}

Beat layer() {
    return sequence({slide(1, {914, 530}), portion(1, DropIn{}, stepOn())});
}

/// Cream from the bowl, then the piping bag, whose hint is the frame after the cream's.
Beat fillings(Hint creamHint, int creamEnd, int pipingEnd) {
    const Hold piping{.hint = creamHint + 1, .sound = "creamsound", .stopFrame = pipingEnd};
    return sequence({
        batchChange({}, {slide(1, {1714, 530}), slide("bowl1", {656, 690}), slide(2, {1132, 580})}),
        spreadCream(2, creamHint, creamEnd, sequence({tell("bowl1", to(1)), DropIn{}}))
            .with(&Style::back, &Style::Return::item, true),
        batchChange({}, {together({slide("bowl1", {1896, 690}), slide(2, {2374, 587})}), slide(3, {940, 590})}),
        portion(3, DropIn{}, hidden).with(&Style::back, &Style::Return::item, true).on(mixCallFun, piping),
    });
}

/// A pile gives its pieces one by one, and goes. Its frames count the pieces taken.
Beat takeAll(int item, int pieces) {
    return sequence(
        {repeat(pieces, portion(item, DropIn{.sound = "AddSnd"}, stepOn())), slide(item, {offstageX, pileSpot.y})});
}

Beat pile(int item, int pieces) {
    return sequence({slide(item, pileSpot), takeAll(item, pieces)});
}

SlotFill onto(std::vector<Slot> slots) {
    return {.slots = std::move(slots), .sound = "objectPut"};
}

Beat leaveDownwards(int item) {
    return meanwhile(animate(item, slideSeconds, {.y = 1500}));
}

} // namespace

/// Three layers, with cream, pink rosettes, nuts in honey and fruit between them.
BowlTable stackLayers() {
    BowlTable table{.style = buildingStyle(), .end = onFrame(409)};
    table.cues = {{"bowl", {{{"spread1", "pipe1", "spread2", "pipe2"}, stop, mixCallFun}}}};
    const Beat bagLeaves = slide(3, {offstageX, 613});
    const Beat lower =
        sequence({layer(), fillings(lowerCreamHint, 40, 100), batchChange({}, {bagLeaves, slide(4, pileSpot)}),
                  takeAll(4, 1), pile(5, 4), pile(6, 4)});
    const Beat middle = sequence({layer(), fillings(middleCreamHint, 228, 288), batchChange({}, {bagLeaves}),
                                  pile(7, 1), pile(8, 2), pile(9, 4), pile(10, 4)});
    table.script = {slide("bowl", {674, 524}), lower, middle, layer()};
    return table;
}

/// Honey, three slices of orange, a strawberry and eight blueberries, and the biscuit hearts.
BowlTable topCake() {
    BowlTable table{.style = buildingStyle(), .end = onFrame(51)};
    table.cues = {{"bowl", {{"spread", stop, mixCallFun}}}};
    const SlotFill slices = onto({"bowl.mc.mc2", "bowl.mc.mc21", {"bowl.mc.mc21", 4}});
    const SlotFill berries = onto({"bowl.mc.mc3", "bowl.mc.mc31", "bowl.mc.mc32", "bowl.mc.mc34", "bowl.mc.mc35",
                                   "bowl.mc.mc36", "bowl.mc.mc37", "bowl.mc.mc38", "bowl.mc.mc39"});
    table.script = {
        slide("bowl1", {603, 670}),
        slide(1, {1138, 600}),
        spreadCream(1, honeyHint, 51),
        batchChange({}, {together({slide(1, {offstageX, 530}), slide("bowl1", {offstageX, 690})}),
                         together({slide(2, {794, 596}), slide(3, {980, 510}), slide(4, {1149, 596})})}),
        repeat(3, portion(2, slices, stepOn())),
        leaveDownwards(2),
        portion(3, berries, stepOn()),
        repeat(8, portion(3, berries, stepOn()).whenPressed(tell("obj.obj", to(2)))),
        leaveDownwards(3),
        portion(4, onto({"bowl.mc.mc4"}), stepOn()),
        leaveDownwards(4),
    };
    return table;
}

} // namespace tw::mirelo

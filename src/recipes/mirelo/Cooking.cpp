// The dough, the cream and the crisp rounds.
#include "recipes/mirelo/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::mirelo {

using namespace kit;

namespace {

/// Either vessel takes the drop; which of them plays depends on the item alone.
Style twoVesselStyle() {
    Style style = recipeStyle();
    style.drop.targets = {"bowl.bowlhit", "bowl1.bowlhit"};
    return style;
}

} // namespace

/// Butter, honey, sugar and milk are stirred on the hob; soda makes them foam; the spatula cooks them down.
BowlTable honeyPan() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(341)};
    table.style.press.hand = Spot{100, -120};
    table.cues = {{"bowl", {{{5, 60, 93}, stopHeld, held("FryingSound")}, {{"stir", "whisk"}, stop, mixCallFun}}}};
    const StoveKnob knob{.flame = "fire"};
    table.setUp = {tell("fire", hidden)};
    table.script = {
        knob,
        delay(500),
        slide(1, {990, 517}),
        use(1, DropIn{}).noReturn(),
        batchChange({}, {slide(2, {850, 550}), slide(3, {1095, 550})}),
        use(2, TiltPour{}).bottle(),
        use(3, TiltPour{}),
        batchChange({2, 3}, {slide(4, {830, 540}), slide(5, {1087, 580})}),
        use(4, TiltPour{}).bottle(),
        use(5, DropIn{}).on(mixCallFun, Hold{.hint = spoonHint, .sound = "stir3", .stopFrame = 160}),
        batchChange({4, 5}, {slide(6, {860, 555}), slide(7, {1138, 580})}),
        use(6, TiltPour{}),
        knob,
        use(7, DropIn{}).on(mixCallFun, Hold{.hint = panWhiskHint, .sound = "stir3", .stopFrame = 240}),
        batchChange({6, 7}, {slide(8, {923, 600})}),
        knob,
        use(8, RubTool{.hint = spatulaHint, .threshold = 99, .jumpFrame = 341, .hidesShadow = true}),
    };
    return table;
}

/// Flour makes the dough. Item 2 stands in for the pot, to be tipped onto the mat; each cutting tool cuts twice.
BowlTable cutDough() {
    BowlTable table{.style = twoVesselStyle(), .end = onFrame(95, "bowl1")};
    table.cues = {{"bowl1",
                   {{4, "Put"},
                    {{21, 36, 62, 76}, "cut"},
                    {32, stop, autofun},
                    {72, stop, autofun1},
                    {{17, 56, 95}, stop, tweenfun}}},
                  {"item2", {{2, ignoresPointer}}}};
    const CarryOver cutAgain{.hand = {0, -250}, .missReturn = true};
    table.script = {
        slide("bowl", {420, 600}),
        slide(1, {990, 560}),
        use(1, TiltPour{}),
        batchChange({1}, {slide("bowl", {833, 600}), showAt(2, {0, 0}), tell("bowl", {hidden, placedAt({1800, 600})}),
                          slide("bowl1", {300, 560})}),
        use(2, DropIn{}).into("bowl1"),
        batchChange({2}, {slide(3, {980, 480})}),
        use(3, DropIn{}).into("bowl1").with(&Style::back, &Style::Return::usedFrame, 1).on(autofun, cutAgain),
        tell(3, hidden),
        showAt(4, {0, 0, 3}),
        tell("fade", playFrom(2)),
        tell("bowl1", to(57)),
        use(4, DropIn{}).into("bowl1").noReturn().on(autofun1, cutAgain),
    };
    return table;
}

BowlTable sugarAndSprinkles() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(80)};
    table.style.pour.tiltPark = {100, -200};
    table.script = {
        slide("bowl", {360, 560}), slide(1, {745, 590}), slide(2, {1075, 600}), use(1, TiltPour{}), use(2, TiltPour{}),
    };
    return table;
}

BowlTable whipCream() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(60)};
    table.style.pour.tiltPark = {100, -200};
    table.style.back.from = Spot{120, -60};
    table.cues = {{"bowl", {{"whisk", stop, mixCallFun}}}};
    table.script = {
        slide("bowl", {390, 500}),
        slide(1, {750, 530}),
        slide(2, {1030, 560}),
        use(1, TiltPour{}),
        use(2, DropIn{}).on(mixCallFun, Hold{.hint = whiskHint, .sound = "stir3", .stopFrame = 60}),
    };
    return table;
}

/// Honey goes over the nuts, and the ladle fills two moulds with it.
BowlTable crispRounds() {
    BowlTable table{.style = twoVesselStyle(), .end = onFrame(100, "bowl1")};
    const Beat mouldAndLadle = together({slide(2, {810, 571}), slide("bowl1", {510, 510})});
    // The ladle comes back empty, and is filled again out of sight.
    const Use ladle = use(2, DropIn{})
                          .into("bowl1")
                          .hand({0, -80})
                          .with(&Style::back, &Style::Return::shadowAfterUse, false)
                          .whenDropped(tell("item2.ladle", to(2)));
    table.script = {
        slide("bowl", {407, 490}),
        slide(1, {913, 530}),
        use(1, TiltPour{}),
        batchChange({1}, {slideX("bowl", -300), mouldAndLadle}),
        ladle,
        batchChange({2}, {showAt(2, fixedAt(1600, 571)), slide("bowl1", {-300, 510}), tell("bowl1", stepOn())}),
        tell("item2.ladle", to(1)),
        mouldAndLadle,
        ladle,
        blocker(true),
        fadeOut({2}),
    };
    return table;
}

} // namespace tw::mirelo

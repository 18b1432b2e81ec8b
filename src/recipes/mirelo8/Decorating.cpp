// The steps after the oven, but for the one with the freezer.
#include "recipes/mirelo8/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::mirelo8 {

using namespace kit;

namespace {

/// For the steps in which the whole cake or board takes the drop, and a missed piece stays on the finger.
Style wholeVesselStyle() {
    Style style = recipeStyle();
    style.drop.targets = {"vessel"};
    style.drop.missReturn = false;
    style.back.item = false;
    style.press.hand = Spot{-30, -100};
    style.faces.afterItem = 0;
    return style;
}

/// The board hands the cutter back after each cut but the last.
BowlTable cutFondant(Point cutterSpot, std::vector<Cue> cuts, int endFrame) {
    return {.style = wholeVesselStyle(),
            .cues = {{"bowl", std::move(cuts)}},
            .script = {face(calm), slide(1, cutterSpot),
                       use(1, DropIn{}).on(truefun, CarryOver{.look = to(1), .face = excited})},
            .end = onFrame(endFrame)};
}

Beat pipeUntil(int stopFrame) {
    const Hold hold{
        .hint = pipingHint, .sound = "CreamFill", .stopFrame = stopFrame, .face = delighted, .faceAfter = calm};
    return sequence({showAt(1, fixedAt(1820, 586)), slide(1, {1040, 590}), use(1, DropIn{}).on(mixCallFun, hold)});
}

/// All faces but the first get a finishing touch, which item 2 shows on the frame of that face.
Beat pipeAndTop(int stopFrame, int flavour) {
    return sequence({pipeUntil(stopFrame), meanwhile(slideX(1, 1600)), tell(2, to(flavour)), slide(2, {1054, 600}),
                     use(2, DropIn{}).proxy({.look = to(flavour), .item = to(1)}), face(calm), slide(2, {2000, 594})});
}

} // namespace

BowlTable spongeOntoStand() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(9)};
    table.style.faces.segmentEnd = calm;
    table.script = {face(calm), slide(1, {835, 577}), use(1, DropIn{}).face(excited)};
    return table;
}

/// Cream from the second bowl, the next layer, and cream again.
BowlTable creamAndLayer() {
    BowlTable table{.style = wholeVesselStyle(), .end = onFrame(52)};
    table.style.press.hand = Spot{0, -80};
    table.style.back.item = true;
    table.style.back.usedFrame = 1;
    table.cues = {{"bowl", {{{"spread1", "spread2"}, stop, mixCallFun}}}};
    const auto spreadCreamUntil = [](int stopFrame) {
        const Hold hold{
            .hint = creamHint, .sound = "creamapply", .stopFrame = stopFrame, .face = watching, .faceAfter = delighted};
        return use(1, DropIn{})
            .into("bowl1")
            .on(truefun, CarryOver{.into = "bowl", .look = to(2)})
            .on(mixCallFun, hold);
    };
    table.script = {
        spreadCreamUntil(18),
        slide(2, {1014, 550}),
        use(2, DropIn{}).proxy({.look = to(2)}),
        spreadCreamUntil(52),
    };
    return table;
}

BowlTable pourGlaze() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(90)};
    table.style.faces.created = watching;
    table.style.faces.segmentEnd = calm;
    table.script = {use(1, TiltPour{}).park({50, -80})};
    return table;
}

BowlTable cutRounds() {
    return cutFondant({1072, 600}, {{{5, 15, 25}, "cut"}, {{10, 20}, stop, truefun}, {30, stop, tweenfun}}, 30);
}

BowlTable cutHearts() {
    return cutFondant({1069, 590}, {{{5, 14}, "cut"}, {8, stop, truefun}, {18, stop, tweenfun}}, 18);
}

/// The player picks one of four faces and pipes it, as often as they like.
BowlTable pipeFace() {
    BowlTable table{.style = wholeVesselStyle()};
    table.style.faces.dropping = 0;
    table.style.faces.done = 0;
    table.cues = {{"bowl", {{{"pipe1", "pipe2", "pipe3", "pipe4"}, stop, mixCallFun}}}};
    table.setUp = {tell("next_bt", hidden)};
    table.script = {FlavourChoice{
        .panelShown = {1101, 399},
        .panelAway = {1500, 399},
        .flavours = {
            {1, pipeUntil(75)}, {76, pipeAndTop(128, 2)}, {136, pipeAndTop(219, 3)}, {226, pipeAndTop(246, 4)}}}};
    return table;
}

} // namespace tw::mirelo8

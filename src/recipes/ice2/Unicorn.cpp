// The steps that turn the cake into a unicorn.
#include "recipes/ice2/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::ice2 {

using namespace kit;

namespace {

/// Nothing flies back in these steps, and each is left a little longer to be admired.
Style craftStyle() {
    Style style = recipeStyle();
    style.advanceDelay = 1000;
    style.press.hand = Spot{0, -120};
    style.drop.missReturn = false;
    style.back.item = false;
    return style;
}

Spot overVessel() {
    return {0, -50};
}

/// Puts the brush `obj` on the finger, on the frame that shows its paint, to be taken to the fondant.
CarryOver loadedBrush(int frame) {
    return {.into = "bowl", .look = to(frame), .hand = overVessel(), .piece = "obj", .dropTargets = {"bowl.bowlhit"}};
}

Hold paintUpTo(int frame, Hint hintFrame) {
    return {.hint = hintFrame, .sound = "paint2", .stopFrame = frame};
}

/// `item2` is a pot of paint: pressed, it dips its brush and hands it over.
CueRow paintPotCues() {
    return {"item2", {{3, "grab"}, {10, stop, autofun1}}};
}

Use paintPot(int brushFrame, Hold painting) {
    return use(2, atPress(sequence({sound("objpick"), hideHand, tell(2, playFrom(2))})))
        .on(autofun1, loadedBrush(brushFrame))
        .on(mixCallFun, std::move(painting));
}

/// An item that goes into the paint dish `bowl1`.
Use intoDish(int item) {
    return use(item, DropIn{.vesselStart = playNext})
        .proxy({.look = to(item)})
        .into("bowl1")
        .with(&Style::drop, &Style::Drop::targets, {"bowl1"})
        .hand(overVessel());
}

} // namespace

/// Fondant is rolled out, and two ears, two cheeks and two eyes are stamped from it.
BowlTable cutShapes() {
    BowlTable table{.style = craftStyle(), .end = onFrame(74)};
    table.style.back.from = Spot{120, -60};
    table.cues = {{"bowl", {{26, stop, mixCallFun}}}};
    table.script = {
        use(1, RubTool{.hint = rollingPinHint,
                       .threshold = 24,
                       .jumpFrame = 25,
                       .target = "bowl.bowlhit",
                       .contact = "piece.hit"}),
        together({slideX(1, 1900), slide(2, {1046, 611})}),
        use(2, DropIn{})
            .with(&Style::back, &Style::Return::item, true)
            .on(mixCallFun, Hold{.hint = cutterHint, .stopFrame = 74, .wholeScreen = true}),
    };
    return table;
}

/// Ears and cheeks are painted pink; a tap lays the pieces out as a face, whose eyes are painted brown.
BowlTable paintFace() {
    BowlTable table{.style = craftStyle(), .end = onFrame(120)};
    table.cues = {{"bowl", {{{2, 81}, stop, mixCallFun}, {{61, 70, 80, 120}, stop, tweenfun}}},
                  // The dish tells its hooks before it stops, an order that a scene does not give.
                  {"bowl1", {{12, tweenfun, stop}, {36, autofun, stop}}},
                  paintPotCues()};
    // The vessel reports once on its way to the end of the hold. That only sends the pot off: the hold goes on, and the
    // tap is not asked for before it is over.
    const Beat nearlyPainted = sequence({hideHint, slide(2, {1600, 617}, 1)});
    table.script = {
        slide(2, {937, 587}),
        paintPot(2, paintUpTo(70, pinkBrushHint)).on(tweenfun, when(onFrame(70), endTurn(), nearlyPainted)),
        slide(2, {1800, 617}, 1),
        vesselTap("bowl", overVessel()),
        waitFor(tweenfun),
        slide("bowl1", {1016, 573}, 1),
        slide(3, {1176, 583}, 1),
        intoDish(3),
        slide(4, {1197, 629}, 1),
        intoDish(4).on(autofun, loadedBrush(5)).on(mixCallFun, paintUpTo(120, brownBrushHint)),
    };
    return table;
}

/// Two ropes of fondant are rolled into a horn, which is painted gold.
BowlTable twistHorn() {
    BowlTable table{.style = craftStyle(), .end = onFrame(64)};
    table.cues = {{"bowl", {{{2, 16}, stop, mixCallFun}, {{13, 64}, stop, tweenfun}}}, paintPotCues()};
    table.script = {
        vesselTap("bowl", overVessel(), "objpick"),
        waitFor(mixCallFun),
        Hold{.hint = hornHint, .sound = "roll", .stopFrame = 13},
        waitFor(tweenfun),
        slide(2, {937, 587}),
        paintPot(5, paintUpTo(64, goldBrushHint)),
    };
    return table;
}

/// Six bags each pipe two tufts of the mane; then come the horn, the ears and the face.
BowlTable dressUnicorn() {
    BowlTable table{.style = craftStyle(), .end = onFrame(30)};
    table.style.drop.targets = {"bowl"};
    table.cues = {{"bowl", {{11, stop}, {{18, 23, 30}, stop, tweenfun}}}};
    const auto brought = [](int item, Beat action) {
        return sequence({slide(item, {1004, 530}), use(item, std::move(action))});
    };
    const auto twoTufts = [hand = table.style.press.hand](double waitMilliseconds) {
        return SlotFill{.slots = {"bowl.ss1", "bowl.ss2"},
                        .sound = "creamsound2",
                        .waitMilliseconds = waitMilliseconds,
                        .handBack = hand};
    };
    // Every other frame of the cake brings a new, empty pair of slots.
    for (const int bag : {1, 2, 3, 4, 5})
        table.script.push_back(sequence({brought(bag, twoTufts(600)), tell("bowl", stepOn(2))}));
    table.script.push_back(brought(6, twoTufts(1500)));
    for (const int piece : {7, 8, 9})
        table.script.push_back(brought(piece, DropIn{.sound = "butt", .vesselStart = playNext}));
    return table;
}

} // namespace tw::ice2

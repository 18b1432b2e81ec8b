// The cakes are built on their stands.
#include "recipes/layerbun/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::layerbun {

using namespace kit;

namespace {

/// `chase` is the bowl of cream; a press on its `cccc1` takes the knife, which is item 1.
constexpr Point creamBowlSpot{811, 636};

/// The bowl of cream comes, and its knife covers the cake. The cream then swells to its finished look.
Beat spreadCream(CreamSpread spread) {
    spread.holder = "chase";
    return sequence({slide("chase", creamBowlSpot),
                     use("chase.cccc1", spread).with(&Style::offer, &Style::Offer::hand, Spot{0, -100, "chase"}),
                     tell("bowl.cream", playFrom(2))});
}

/// A layer leaves its tin, which goes away, and is spread with cream. The blocker is up at the end.
Beat creamedLayer(int tin, int cakeFrame) {
    return sequence({
        use(tin, DropIn{.vesselStart = playFrom(cakeFrame)}).whenDropped(blocker(true)).on(truefun, endTurn()),
        slide(tin, {1739, 658}),
        blocker(false),
        spreadCream({.hint = creamHint, .startDelay = 100}),
        showAt(1, {120, -80}),
        slide(1, creamBowlSpot, 1),
        blocker(true),
        tell(1, hidden),
        tell("chase", to(1)),
    });
}

} // namespace

BowlTable twoCreamedLayers() {
    BowlTable table{.style = recipeStyle()};
    table.style.advanceDelay = 800;
    table.style.press.hand = Spot{0, -150};
    table.style.drop.targets = {"vessel"};
    table.style.drop.missReturn = false;
    table.cues = {{"bowl", {{{2, 3}, stop, truefun}}}};
    table.script = {
        bounceIn("bowl", {326, 617}), slide(2, {822, 652}), creamedLayer(2, 2), delay(500),
        slide("chase", {811, 995}),   slide(3, {813, 658}), blocker(false),     creamedLayer(3, 3),
    };
    return table;
}

BowlTable cakeAndJam() {
    BowlTable table{.style = recipeStyle(), .end = fromFrame(10)};
    table.style.drop.missReturn = false;
    table.style.drop.vesselStart = playNext;
    table.script = {
        bounceIn("bowl", {412, 615}),
        slide(1, {810, 633}),
        use(1, DropIn{}),
        batchChange({1}, {slide(2, {813, 650})}),
        use(2, DropIn{}),
    };
    return table;
}

BowlTable frosting() {
    return {.style = recipeStyle(), .script = {spreadCream({.hint = frostingHint, .endsSound = false})}};
}

BowlTable chocolatesAndSauce() {
    constexpr Point itemSpot{826, 632};
    // The box keeps its frame; its `pieces` and the piece in hand count the chocolates.
    const Proxy chocolate{.clip = "choco", .look = stepOn(), .item = ownChild("pieces", stepOn()), .hidesShadow = true};

    BowlTable table{.style = recipeStyle(), .end = fromFrame(74)};
    table.cues = {{"bowl", {{{5, 9, 14, 22, 28}, stop, tweenfun1, "objsound"}, {35, stop, tweenfun, "objsound"}}}};
    table.script = {
        slide(1, itemSpot),
        repeat(6, use(1, DropIn{.vesselStart = playNext})
                      .proxy(chocolate)
                      .with(&Style::back, &Style::Return::shadowAfterUse, false)
                      .on(tweenfun1, endTurn())),
        tell(1, {to(2), ownChild("shadow1", shown)}),
        batchChange({1}, {slide(2, itemSpot)}, Batch::plain),
        use(2, TiltPour{}),
    };
    return table;
}

} // namespace tw::layerbun

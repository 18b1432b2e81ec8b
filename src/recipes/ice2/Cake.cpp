// The steps that build the cake.
#include "recipes/ice2/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::ice2 {

using namespace kit;

/// Three sponges, with piped cream between them.
BowlTable layers() {
    // The end lies after the second piping, which stops on 112, so the last sponge still has
    // frames to play.
    BowlTable table{.style = recipeStyle(), .end = onFrame(118)};
    table.style.press.hand = Spot{150, -150};
    table.style.back.item = false;
    table.cues = {{"bowl", {{{"spread1", "spread2"}, stop, mixCallFun}}}};
    const DropIn put{.sound = "objectPut"};
    // Both pipings differ only in where they stop: 57 for the first cream and 112 for the second.
    const auto pipeUpTo = [](int frame) { return Hold{.hint = pipingHint, .sound = "creamsound", .stopFrame = frame}; };
    // Sponges are items 1, 3 and 5, and the cream is 2 and 4, so a sponge goes on before each
    // piping and after it.
    table.script = {
        slide(1, {939, 570}),
        use(1, put),
        batchChange({1}, {slide(2, {938, 560})}),
        use(2, put).with(&Style::press, &Style::Press::heldFrame, 2).on(mixCallFun, pipeUpTo(57)),
        batchChange({2}, {slide(3, {939, 570})}),
        use(3, put),
        batchChange({3}, {slide(4, {939, 560})}),
        use(4, put).on(mixCallFun, pipeUpTo(112)),
        batchChange({4}, {slide(5, {939, 570})}),
        use(5, put),
    };
    return table;
}

/// The palette knife fetches cream from its bowl and covers the cake.
BowlTable coat() {
    BowlTable table{.style = recipeStyle()};
    // The knife's first goal is the cream bowl; `loaded` changes the target to the cake once it
    // has cream.
    table.style.drop.targets = {"bowl1"};
    table.style.drop.missReturn = false;
    table.style.back.item = false;
    table.cues = {{"bowl", {{"coat", stop, mixCallFun}}}};
    const CarryOver loaded{
        .into = "bowl", .look = to(2), .hand = {0, 0}, .dropTargets = {"bowl.bowlhit"}, .underHand = true};
    // One turn covers it all: the drop into `bowl1` leads to `autofun` and the loaded carry, and
    // the drop on the cake leads to the `coat` label, where the hold runs to frame 30.
    table.script = {
        use(1, DropIn{})
            .into("bowl1")
            .hand({150, -100})
            .on(autofun, loaded)
            .on(mixCallFun, Hold{.hint = coatHint, .sound = "creamapply", .stopFrame = 30}),
    };
    return table;
}

} // namespace tw::ice2

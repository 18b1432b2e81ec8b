#include "recipes/candy/Tables.h"
#include "steps/kit/Kit.h"

namespace tw::candy {

using namespace kit;

namespace {

constexpr Point tubPlace{723, 573};

/// A cream: its tub, the spreader's frame when loaded with it, and how it is spread.
struct Cream {
    const char* tub;
    int spreaderFrame;
    Hint hint;
    double radius;
};

constexpr Cream filling{"chase", 2, spreading, 40};
constexpr Cream pinkFrosting{"chase1", 3, frosting, 60};

/// The spreader is dipped into the tub, which hands it back loaded.
Use spread(const Cream& cream) {
    const CreamSpread pass{.hint = cream.hint,
                           .hand = {0, -300},
                           .toolFrame = cream.spreaderFrame,
                           .doneFrame = 1,
                           .meter = {},
                           .radius = cream.radius,
                           .startDelay = 100,
                           .soundsOnEveryTouch = true};
    const Beat firstLayerReady = when(onFrame(1), tell("bowl", to(2)));
    const Beat rubbingHand =
        code([](BowlStep& step) { step.part("hand_mc").gotoAndStop(step.vessel().currentFrame()); });
    return use(1, DropIn{.vesselStart = stepChild(cream.tub, play)})
        .with(&Style::drop, &Style::Drop::targets, {cream.tub})
        .with(&Style::back, &Style::Return::usedFrame, 1)
        .hand({0, -120, cream.tub})
        .on(truefun, sequence({meanwhile(sequence({delay(pass.startDelay), firstLayerReady, rubbingHand})), pass,
                               tell("hand_mc", to(1))}));
}

/// The tub makes way for the plate, whose layer goes onto the cake and gets this cream.
Beat nextLayer(const Cream& cream) {
    return sequence({
        blocker(true),
        slide("chase", {tubPlace.x, 985}),
        slide("plate", {750, 586}),
        blocker(false),
        use("plate.item2", DropIn{.vesselStart = stepOn(), .then = endTurn()})
            .proxy({.clip = "cake", .item = hidden})
            .with(&Style::offer, &Style::Offer::hand, Spot{0, -200, "plate"})
            .hand({0, -150}),
        blocker(true),
        slide("plate", {781, 1186}),
        blocker(false),
        // The layers take turns in colour.
        tell("plate.item2", {shown, stepOn()}),
        tell("cake", stepOn()),
        tell("chase", to(1)),
        slide(cream.tub, tubPlace),
        spread(cream),
    });
}

} // namespace

/// Four layers with cream between them, frosting all over, and the glaze.
BowlTable layeredCake() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(50)};
    table.style.advanceDelay = 800;
    table.style.drop.targets = {"bowl"};
    table.style.drop.missReturn = false;
    table.style.pour.tiltPark = {50, -350};
    table.style.pour.turnSeconds = 1;
    table.style.pour.tiltBack = true;
    table.cues = {{"bowl", {{2, stop}, {{3, 4, 5}, stop, "objpick"}}}};
    table.script = {
        bounceIn("bowl", {315, 583}),
        slide("chase", tubPlace),
        slide(1, {1073, 600}),
        spread(filling),
        repeat(2, nextLayer(filling)),
        nextLayer(pinkFrosting),
        blocker(true),
        together({slide("chase1", {tubPlace.x, 900}), slide(1, {1999, 600})}),
        blocker(false),
        slide(3, {868, 569}),
        use(3, TiltPour{}).hand({0, -180}),
    };
    return table;
}

} // namespace tw::candy

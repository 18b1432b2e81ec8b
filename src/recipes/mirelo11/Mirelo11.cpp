/*
 * Describes the carrot cake as data: most functions build a table of bowl cues and a script of
 * item uses, and the registration at the end puts them in order. Within a table, script and cues
 * work hand in hand: a use sets the bowl playing, a cue stops it at a frame, and the hook raised
 * there starts the next gesture. Frame numbers therefore tie the cues, the tools and the end of a
 * step together.
 */
#include "recipes/mirelo11/Mirelo11.h"

#include "recipes/creamcheese/CreamCheese.h"
#include "recipes/mirelo11/MarketStep.h"
#include "root/StepRegistry.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"

namespace tw {
namespace {

using namespace kit;
using namespace creamcheese;

/// The frames of the page's hint overlay.
enum Hint { graterHint = 3, whiskHint = 4, spoonHint = 5, mixerHint = 6, holdHint = 7 };

// The last of the stops is also the cut-through frame, 65.
BowlTable sliceCreamCheese() {
    return cutWithKnife({.handAbove = 50, .stops = {2, 13, 26, 40, 52, 65}, .cutThrough = 65});
}

/// The heap runs on by itself for a few frames after every so many strokes.
BowlTable grateCarrot() {
    // The strokes move "bowl.bowl" on, and its own cues fill the gaps: from 10 it plays by itself
    // to the stop at 15, from 19 to 24, and finally from 78 to 83, which is the grater's
    // `stopFrame`. The table sets no end frame; the tool has `endsTurn` instead.
    const StirTool grater{.hint = graterHint,
                          .box = {200, 1000},
                          .sound = "peelingpotato",
                          .stopFrame = 83,
                          .advances = "bowl.bowl",
                          .endsTurn = true};
    return {.style = oneByOne(leftWhereItIs),
            .cues = {{"bowl.bowl",
                      {{{2, 10, 19, 27, 36, 45, 53, 61, 69, 78}, playNext},
                       {{5, 15, 24, 32, 41, 50, 58, 66, 74, 83, 85}, stop}}}},
            .script = {use(1, grater)}};
}

/// Four eggs, oil, brown sugar and vanilla, then the whisk.
BowlTable wetMix() {
    // Item 1 serves all four eggs, so it is used through `repeat` and slid away to x 1900 only
    // afterwards. That slide is a `meanwhile`, so item 2 need not wait for it.
    BowlTable table{.style = oneByOne(parkedOn12)};
    table.style.pour.tiltPark = {70, -200};
    table.style.pour.shakePark = {70, -100};
    table.cues = {{"bowl", {{{2, 46, 88, 130}, stop}}}};
    table.script = {
        repeat(4, crackEgg()), meanwhile(slideX(1, 1900)),  use(2, TiltPour{}).bottle(),
        use(3, TiltPour{}),    use(4, TiltPour{}).bottle(), use(5, stirring(whiskHint, {333, 528, 420}, "whisk", 320)),
    };
    return table;
}

/// Flour, soda and coconut, four shakes of cinnamon, baking powder, then the spoon.
BowlTable dryMix() {
    // The spoon's 229 is one less than the end frame 230, and `batter` pairs 174 with 175 in the
    // same way. Move both numbers together.
    BowlTable table{.style = oneByOne(parkedOn9), .end = onFrame(230)};
    table.style.offer.hand = Spot{0, -50, "item"};
    table.style.press.hand = Spot{};
    table.style.pour.shakePark = {70, -80};
    table.cues = {{"bowl", {{{104, 118, 137}, stop}}}};
    table.script = {
        use(1, TiltPour{}),  use(2, TiltPour{}),          use(3, TiltPour{}),
        use(4, ShakePour{}), use(5, TiltPour{}).bottle(), use(6, stirring(spoonHint, {264, 576, 552}, "stir4", 229)),
    };
    return table;
}

/// The dry mix is beaten into the wet one; carrot and nuts are stirred in.
BowlTable batter() {
    // Two tools work in the same bowl. The mixer takes over after the first pour and runs to 79;
    // the spoon follows the third and fourth items and runs to 174.
    BowlTable table{.style = oneByOne(parkedOn9), .end = onFrame(175)};
    table.style.offer.hand = Spot{0, 0, "item"};
    table.style.pour.tiltPark = {70, -200};
    // One box for both tools, so that mixer and spoon are worked over the same area.
    constexpr StirBox box{245, 495, 546};
    StirTool mixer = stirring(mixerHint, box, "Mixer", 79);
    // `stirring` takes no tool frame, so it is set on the result, 1 for the mixer and 2 for the
    // spoon.
    mixer.toolFrame = 1;
    StirTool spoon = stirring(spoonHint, box, "stir4", 174);
    spoon.toolFrame = 2;
    table.script = {use(1, TiltPour{}), use(2, mixer), use(3, TiltPour{}), use(4, TiltPour{}), use(5, spoon)};
    return table;
}

/// A tap lifts the stand mixer's head for cream cheese, butter, icing sugar and vanilla; another one lowers it.
BowlTable frosting() {
    // The step opens without a delay, and the script begins by waiting for `twenf`, so nothing
    // slides in until the mixer has been tapped.
    BowlTable table{.style = {.openingDelay = 0, .press = {.hand = Spot{150, 0}}, .back = {.item = false}},
                    .end = onFrame(131)};
    // The tap on frame 1 plays the bowl to 2, where `twenf` lets the script go on. The pours bring
    // it to 90, which waits for the second tap; that one leads to 92, where `mixCallFun` starts
    // the hold given with item 4. The hold stops at 131, the end frame.
    table.cues = {
        {"bowl", {{{1, 90}, stop, onPress("hit", {"click", playNext})}, {2, stop, twenf}, {92, stop, mixCallFun}}}};
    table.script = {
        waitFor(twenf),
        slide(1, {853, 584}),
        slide(2, {1111, 589}),
        use(1, DropIn{}),
        use(2, DropIn{}),
        batchChange({1, 2}, {slide(3, {891, 542}), slide(4, {1130, 560})}),
        use(3, TiltPour{}),
        use(4, TiltPour{})
            .bottle()
            .on(mixCallFun, Hold{.hint = holdHint, .sound = "Mixer", .stopFrame = 131, .lamp = "bowl.bt"}),
    };
    return table;
}

BowlTable intoTheTin() {
    return {.style = oneByOne(parkedOn12),
            .script = {use(1, TiltPour{}).hand({100, -100}).park({50, -150})},
            .end = onFrame(51)};
}

/// The tool goes into `bowl1`, which hands it back loaded for `bowl`.
Use carriedAcross() {
    // A `Use` is returned rather than a table, so that each caller can add its own swipe and press
    // answers to the shared carrying.
    return use(1, DropIn{})
        .into("bowl1")
        .with(&Style::drop, &Style::Drop::vesselStart, playNext)
        .on(tweenfun1, CarryOver{.into = "bowl", .look = to(2)});
}

// Four stops ask for four swipes, each after `swipePause`. The swipe's `finish` and the table's
// `end` name the same frame, 60.
BowlTable frostTheCake() {
    return {.style = oneByOne(parkedOn12),
            .cues = {{"bowl", {{{"spread1", 19, "spread2", 48}, stop, later(swipePause, swipefun)}}}},
            .script = {carriedAcross().on(swipefun, Swipe{.arrow = "bowl.arrow_mc", .finish = onFrame(60)})},
            .end = onFrame(60)};
}

// Three swipes, at 2, 20 and 34, take "bowl1" to 50, where `tweenfun1` starts the carrying over to
// "bowl". That one has only to reach frame 2 for the step to end.
BowlTable serveSlice() {
    return {.style = oneByOne(parkedOn12),
            .cues = {{"bowl1", {{{2, 20, 34}, stop, later(swipePause, swipefun)}, {50, stop, tweenfun1}}},
                     {"bowl", {{2, stop, tweenfun}}}},
            .script = {carriedAcross().whenPressed(slideX("bowl", 1032, 1)).on(swipefun, Swipe{})},
            .end = onFrame(2)};
}

} // namespace

namespace {

// Slot `c3` is the only one of the five that is not blanked. The slots lie on two levels, `c1` and
// `c3` inside "plate.ice1" and the others on the plate itself, so each path is written out.
DecoratingRow decoratingRow() {
    return {.slots = {{"plate.ice1.c1"}, {"plate.c2"}, {"plate.ice1.c3"}, {"plate.c4"}, {"plate.c5"}},
            .blanked = {"plate.ice1.c1", "plate.c2", "plate.c4", "plate.c5"},
            .decorations = "desupnnv",
            .dropTarget = "plate",
            .categoryPanelTo = {109, 383},
            .choicePanel = atTheRight({1173, 383}),
            .rootButtons = besideTheChoices};
}

FinaleRow finaleRow() {
    return {.eating = {.bites = {.pressed = plateFood, .crumbs = "finale/crumbs/carrot"}, .vanishes = plateFood}};
}

} // namespace

// `bowlStep` is given the functions themselves, not finished tables, while the oven and finale
// rows are built right here.
void registerMirelo11(StepRegistry& registry) {
    addRecipe(registry, {.recipe = 11, .package = "mirelo11"},
              {
                  ownStep<mirelo11::MarketStep>(StepRole::shop),
                  bowlStep(sliceCreamCheese),
                  bowlStep(grateCarrot),
                  bowlStep(wetMix),
                  bowlStep(dryMix),
                  bowlStep(batter).thenInterstitial(),
                  bowlStep(frosting),
                  bowlStep(intoTheTin),
                  oven(quietOven(58)),
                  bowlStep(frostTheCake),
                  bowlStep(serveSlice),
                  finale(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

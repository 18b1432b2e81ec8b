/*
 * Describes a recipe in tables, from the shop through the bowl steps to the finale, and registers
 * them as one list. Within a table control goes back and forth: a turn moves a clip on, a cue
 * stops it and sends a report, and the beat that answers the report moves it on again. Steps that
 * differ in a few numbers share a function and pass those numbers in.
 */
#include "recipes/tovasco1/Tovasco1.h"

#include "recipes/twins/Twins.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"

namespace tw {
namespace {

using namespace kit;
using namespace twins;

Style recipeStyle() {
    return oneByOne(12);
}

/// The hob is lit; cherries, water, syrup, sugar and vanilla are stirred together, and butter melts into them.
BowlTable cherryFilling() {
    BowlTable table{.style = recipeStyle()};
    table.style.press.hand = Spot{-70, -20};
    // The knob and the pause of 500 come before item 1, so nothing is offered until the hob is
    // lit. The empty `.follower` overrides whatever default `StirTool` gives that member; without
    // the line the default would apply. Designated fields must stay in the order in which the
    // struct declares them, or the code does not compile.
    table.script = {
        StoveKnob{.knob = "st.st",
                  .hand = fixedAt(361, 496),
                  .sound = "objpick",
                  .turn = to(3),
                  .flame = "st.flame",
                  .heldSound = "fireburing"},
        delay(500),
        use(1, DropIn{}),
        use(2, TiltPour{}),
        use(3, TiltPour{}).bottle(),
        use(4, TiltPour{}),
        use(5, TiltPour{}).bottle(),
        use(6, StirTool{.hint = stirHint,
                        .box = {298, 428, 339},
                        .sound = "SpreadingPan",
                        .stopFrame = 198,
                        .soundRule = StirSound::perEntryOverOthers,
                        .movesPerFrame = 3,
                        .follower = {},
                        .front = "pp"}),
        use(7, DropIn{}),
    };
    return table;
}

/// Chocolate and cream, stirred smooth.
BowlTable chocolateGlaze() {
    BowlTable table{.style = recipeStyle()};
    table.style.press.hand = Spot{0, -20};
    // Item 3 brings the bowl to its label `stir`; the stop there reports `mixCallFun`, and the
    // hold set on item 3 answers it, up to frame 75.
    table.cues = {{"bowl", {{"stir", stop, mixCallFun}}}};
    table.script = {
        use(1, TiltPour{}),
        use(2, TiltPour{}).bottle(),
        use(3, DropIn{}).on(mixCallFun, spreading(holdHint, 75)),
    };
    return table;
}

/// A ladle of the glaze is spread on a slab and scraped into fans. The scraper's own clip counts the work.
BowlTable chocolateFans() {
    BowlTable table{.style = recipeStyle()};
    table.style.press.hand = fixedAt(464, 409);
    table.style.drop.vesselStart = playNext;
    table.cues = {{"bowl", {{"spread", stop, mixCallFun}}}};
    // The two stop frames count on different clips: the hold ends on 40, while 19 is a frame of
    // `piece.ob`, the clip named in `.advances`.
    table.script = {
        use(1, DropIn{}).proxy().silent().on(mixCallFun, spreading(spreadHint, 40)),
        meanwhile(slideX(1, 1500)),
        use(2, StirTool{.hint = scrapeHint,
                        .box = {0, 700, 1500},
                        .sound = "SpreadingPan",
                        .stopFrame = 19,
                        .movesPerFrame = 3,
                        .tool = {},
                        .area = "vessel.bowlhit1",
                        .contact = "piece.ob.hit",
                        .advances = "piece.ob",
                        .follower = "vessel.scraped",
                        .endsTurn = true}),
    };
    return table;
}

/// The dry things, the eggs, milk and vanilla, and chocolate, with the mixer in between.
BowlTable batter() {
    const auto mixUpTo = [](int stopFrame) {
        // A copy of the shared mixer pass, so the sound setting changed here leaves `whippedCream`
        // and the other recipe alone.
        StirTool pass = handMixer({361, 607, 340}, stopFrame);
        pass.releaseStopsSound = false;
        return pass;
    };
    // One frame past the last pass, which stops on 456.
    BowlTable table{.style = recipeStyle(), .end = onFrame(457)};
    table.cues = {{"bowl", {{{131, 152}, stop}}}};
    table.script = {
        use(1, TiltPour{}),           use(2, TiltPour{}),    use(3, TiltPour{}),
        use(4, ShakePour{}),          use(5, mixUpTo(199)),  use(6, DropIn{}),
        use(7, mixUpTo(244)),         use(8, TiltPour{}),    use(9, TiltPour{}).bottle(),
        use(10, TiltPour{}).bottle(), use(11, mixUpTo(414)), use(12, DropIn{}),
        use(13, mixUpTo(456)),
    };
    return table;
}

/// Icing sugar, butter and a bottle of something, whipped.
BowlTable whippedCream(StirBox box) {
    // The mixer stops on 75, one frame short of the end. The box is all in which the two steps
    // that use this table differ.
    BowlTable table{.style = recipeStyle(), .end = onFrame(76)};
    table.script = {
        use(1, TiltPour{}).bottle(),
        use(2, DropIn{}),
        use(3, TiltPour{}).bottle(),
        use(4, handMixer(box, 75)),
    };
    return table;
}

/// Five spoonfuls go from the bowl into a piping bag, and a tap ties it. The two such steps differ only in the frames
/// on which some plops are heard; the bag is keyed by hand, so its row says them. Its scene gives the first dip.
BowlTable fillBag(std::array<int, 3> plops) {
    BowlTable table{.style = recipeStyle()};
    // `truefun` sends the tool to `bowl1` on its frame 2, and `truefun1` sends it back to `bowl`
    // on frame 1. With plops {10, 31, 88} the first spoonful is heard on 10 and stops on 19, the
    // second on 31 and 39, then 49 and 59, 69 and 79. The fifth is heard on 88 and stops on 99,
    // which does not report `truefun1`, so no sixth dip follows: the bag waits for a press on
    // `bowlhit`, plays to 101 and reports `repeatfun1`.
    table.cues = {{"bowl1",
                   {{{plops[0], plops[1], 49, 69, plops[2]}, "objectPut"},
                    {{19, 39, 59, 79}, stop, truefun1},
                    {99, stop, onPress("bowlhit", {"objpick", playNext})},
                    {101, stop, repeatfun1}}}};
    table.script = {use(1, DropIn{})
                        .on(truefun, CarryOver{.into = "bowl1", .look = to(2)})
                        .on(truefun1, CarryOver{.into = "bowl", .look = to(1)})};
    return table;
}

/// Three sponges with cherries and cream between them; then the fans, the glaze and eight swirls.
BowlTable stackAndGlaze() {
    // The turn ends by showing the item at its place again, so that the next round can offer it.
    const Beat sponge = sequence({use(1, DropIn{}), showAt(1, fixedAt(909, 530))});
    const Beat cream = sequence({use(2, DropIn{}), showAt(2, fixedAt(1120, 530))});

    // The table itself answers `bowladd`, so the rub does not depend on which item brought the
    // bowl to a spread.
    BowlTable table{.style = recipeStyle(), .answers = {{bowladd, VesselRub{}}}, .end = onFrame(1061)};
    // Frame 196 skips to 976. The stops on 978 and `swirls` send the same report, and the item in
    // turn decides how far the hold goes: 1041 for item 12, and 1061, the end, for item 13.
    table.cues = {{"bowl",
                   {{{"spread1", "spread2", "spread3", "spread4"}, stop, bowladd},
                    {196, to(976)},
                    {{978, "swirls"}, stop, mixCallFun}}}};
    // Two rounds and a last sponge give sponge, cream, sponge, cream, sponge.
    table.script = {
        together({enter(1), enter(2)}),
        repeat(2, sequence({sponge, cream})),
        sponge,
        together({slideX(1, 1500), slideX(2, 1500)}),
        use(6, DropIn{}),
        use(12, DropIn{}).on(mixCallFun, spreading(icingHint, 1041)),
        use(13, DropIn{}).on(mixCallFun, spreading(icingHint, 1061)),
    };
    return table;
}

/// A cherry for each swirl.
BowlTable eightCherries() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(32)};
    table.style.press.hand = Spot{0, -80};
    table.style.drop.vesselStart = playNext;
    // Eight stops match the eight turns of item 1, and the last is also the end frame. One more
    // cherry would need another stop, a higher repeat count and a later end.
    table.cues = {{"bowl", {{{4, 8, 11, 15, 19, 23, 27, 32}, stop, tweenfun}}}};
    table.script = {repeat(8, use(1, DropIn{}).proxy({.look = stepOn()}))};
    return table;
}

} // namespace

namespace {

ShopRow shopRow() {
    // The pairs join up from 1 to 61, the value of `storeItems`; the last page has two of them,
    // the others four.
    return {.storeItems = 61,
            .list = {.pages = {{{1, 4}, {5, 8}, {9, 13}, {14, 17}},
                               {{18, 22}, {23, 26}, {27, 30}, {31, 37}},
                               {{38, 40}, {41, 44}, {45, 48}, {49, 53}},
                               {{54, 59}, {60, 61}}}},
            .basketPlace = {-69, 146}};
}

DecoratingRow decoratingRow() {
    return {.slots = slotsOn({plateFood}, 6),
            .decorations = "desupnn",
            .categoryPanelTo = {119, 386},
            .choicePanel = atTheRight({1151, 386}),
            .rootButtons = besideTheChoices};
}

} // namespace

void registerTovasco1(StepRegistry& registry) {
    using kit::bowlStep;
    // `bowlStep` is given functions without parameters, so a table that takes arguments is wrapped
    // in a lambda.
    addRecipe(
        registry, {.recipe = 9, .package = "tovasco1"},
        {
            shop(shopRow()),
            bowlStep([] { return threeEggs(recipeStyle(), 60); }),
            bowlStep(cherryFilling),
            bowlStep(chocolateGlaze),
            bowlStep(chocolateFans),
            bowlStep(batter).thenInterstitial(),
            bowlStep([] { return twoTins(recipeStyle()); }),
            oven(OvenRow{.cues = sideDoorCues(), .hands = {.button = {722, 469}, .openDoor = {-350, 0}}}),
            bowlStep([] {
                return whippedCream({272, 582, 317});
            }),
            bowlStep([] {
                return whippedCream({276, 560, 333});
            }),
            bowlStep([] {
                return fillBag({10, 31, 88});
            }),
            bowlStep([] {
                return fillBag({9, 29, 89});
            }),
            bowlStep([] { return trimming(recipeStyle(), 5, 23); }),
            bowlStep([] { return trimming(recipeStyle(), 3, 23); }),
            bowlStep(stackAndGlaze),
            bowlStep(eightCherries),
            finale(decoratingRow(), FinaleRow{.eating = twins::eatingSlots({6, 3, 2, 4, 1}, "finale/crumbs/cherry")}),
        });
}

} // namespace tw

/*
 * Builds the bowl steps of one recipe as tables and registers them in one list, from the shop to
 * the finale. A table's script gives the turns; its cues tie frames of a clip to stops, jumps and
 * reports such as `mixCallFun`, which an answer set with `on` takes up. Stop, cue and end frames
 * of one clip count on the same timeline, so they have to be changed together.
 */
#include "recipes/tovasco/Tovasco.h"

#include "recipes/twins/Twins.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"

namespace tw {
namespace {

using namespace kit;
using namespace twins;

// Returned by value, so a table can set its own `press.hand` without touching the others.
Style recipeStyle() {
    Style style = oneByOne(9);
    style.pour.shakeHintStays = false;
    return style;
}

/// The dry things, the wet things and at last the colours, with the mixer in between.
BowlTable batter() {
    // The passes share one box and differ in the frame they stop on. The frames rise because the
    // bowl's timeline goes on from pass to pass: item 12 mixes up to 444 what items 8 to 11 have
    // poured.
    const auto mixUpTo = [](int stopFrame) { return handMixer({362, 577, 331}, stopFrame); };
    BowlTable table{.style = recipeStyle()};
    table.style.press.hand = Spot{-70, -20};
    table.script = {
        use(1, TiltPour{}),           use(2, TiltPour{}),           use(3, TiltPour{}).bottle(),
        use(4, ShakePour{}),          use(5, mixUpTo(199)),         use(6, DropIn{}),
        use(7, mixUpTo(244)),         use(8, TiltPour{}),           use(9, TiltPour{}),
        use(10, TiltPour{}).bottle(), use(11, TiltPour{}).bottle(), use(12, mixUpTo(444)),
        use(13, TiltPour{}).bottle(), use(14, mixUpTo(505)),
    };
    return table;
}

/// Icing sugar and strawberry syrup are whipped into the cream.
BowlTable pinkCream() {
    // The end lies one frame past 105, where the mixer pass stops; the two move together.
    BowlTable table{.style = recipeStyle(), .end = onFrame(106)};
    table.script = {use(1, TiltPour{}).bottle(), use(2, TiltPour{}).bottle(), use(3, handMixer({295, 531, 362}, 105))};
    return table;
}

/// The same with blueberry syrup.
BowlTable blueCream() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(71)};
    table.script = {use(1, TiltPour{}), use(2, TiltPour{}), use(3, handMixer({303, 540, 350}, 70))};
    return table;
}

/// Five cuts make six layers, which are stacked again with cream between them.
BowlTable cutAndStack() {
    // The dish leaves as soon as what it held is in hand.
    const auto takeFrom = [](int item) {
        // One number names the item, the frame its proxy shows and the clip that slides off to x
        // 1500.
        return use(item, DropIn{}).proxy({.look = to(item)}).silent().whenPressed(slideX(item, 1500));
    };
    const auto takeAndSpread = [takeFrom](int item, int stopFrame) -> Beat {
        // The bowl comes to a stop that reports `mixCallFun`, and the hold that answers it plays
        // on to `stopFrame`.
        return takeFrom(item).on(mixCallFun, spreading(stirHint, stopFrame));
    };
    BowlTable table{.style = recipeStyle(), .end = onFrame(596)};
    // The five `bowladd` stops are the five cuts, and item 1 answers them with a rub. After the
    // cut on 5 the bowl plays to 45 and jumps to 51, the stop of the second cut. The four
    // `mixCallFun` stops serve items 7, 11, 12 and 13 in turn, so 463 belongs to item 12. Frames
    // 230 and 480 are stop frames of holds as well as cues, and lead on to 335 and 559.
    table.cues = {{"bowl",
                   {{{5, 51, 99, 147, 188}, stop, bowladd},
                    {{"rose1", "ice", 463, "rose2"}, stop, mixCallFun},
                    {480, stop, tweenfun, to(559)},
                    {45, to(51)},
                    {94, to(99)},
                    {142, to(147)},
                    {185, to(188)},
                    {230, to(335)},
                    {371, to(441)}}}};
    table.script = {
        use(1, DropIn{}).on(bowladd, VesselRub{}),
        use(6, DropIn{}),
        takeAndSpread(7, 230),
        takeFrom(8),
        takeFrom(9),
        use(10, DropIn{}),
        takeAndSpread(11, 460),
        takeAndSpread(12, 480),
        takeAndSpread(13, 596),
    };
    return table;
}

/// Cream and blueberry syrup are poured on the cake and spread until they run down.
BowlTable glaze() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(86)};
    table.script = {
        use(1, TiltPour{}),
        use(2, TiltPour{}).bottle(),
        use(3, StirTool{.hint = spreadHint, .box = {339, 519, 460}, .sound = "SpreadingPan", .stopFrame = 85}),
    };
    return table;
}

/// The loaded tool comes back to the finger, while the bowl makes way for the cake.
CarryOver toTheCake(double cakeX, Verb bowlOnceAway = {}) {
    // The verb reaches the bowl between the two slides, when it already stands at x -1500, so its
    // change of look is not seen.
    return {.into = "bowl1",
            .look = to(2),
            .first = sequence({slideX("bowl", -1500), tell("bowl", std::move(bowlOnceAway)), slideX("bowl1", cakeX)})};
}

BowlTable scoopOfSprinkles() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(23, "bowl1")};
    table.script = {use(1, DropIn{}).on(nextobject1, toTheCake(400))};
    return table;
}

/// Butter is creamed with strawberry syrup, filled into a bag and piped around the cake.
BowlTable piping() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(50, "bowl1")};
    // Two timelines count here. Items 2 and 4 hold up to 20 and 60 on `bowl`; item 5 goes over to
    // `bowl1` and holds there up to 50, the frame that also ends the step.
    table.cues = {{"bowl", {{{"stir", "whisk"}, stop, mixCallFun}}}, {"bowl1", {{"pipe", stop, mixCallFun}}}};
    table.script = {
        use(1, DropIn{}),
        use(2, DropIn{}).on(mixCallFun, spreading(spreadHint, 20)),
        use(3, DropIn{}),
        use(4, DropIn{}).on(mixCallFun, spreading(spreadHint, 60)),
        use(5, DropIn{}).on(nextobject1, toTheCake(470, to(1))).on(mixCallFun, spreading(holdHint, 50)),
    };
    return table;
}

/// A star, a cloud, sugar pearls and sweets.
BowlTable toppings() {
    BowlTable table{.style = recipeStyle(), .end = onFrame(61)};
    table.script = {use(1, DropIn{}), use(2, DropIn{}), use(3, DropIn{}), use(4, DropIn{})};
    return table;
}

} // namespace

namespace {

ShopRow shopRow() {
    // The pairs join up without a gap or an overlap, {1, 6} then {7, 11} and so on to 71, the
    // value of `storeItems`. A pair such as {68, 68} holds a single item.
    return {.storeItems = 71,
            .list = {.pages = {{{1, 6}, {7, 11}, {12, 16}, {17, 23}},
                               {{24, 30}, {31, 35}, {36, 43}, {44, 46}},
                               {{47, 51}, {52, 55}, {56, 59}, {60, 61}},
                               {{62, 64}, {65, 67}, {68, 68}, {69, 69}},
                               {{70, 71}}}},
            .basketPlace = {125, 167}};
}

DecoratingRow decoratingRow() {
    return {.slots = slotsOn({plateFood}, 6),
            .decorations = "desupn",
            .categoryPanelTo = {123, 381},
            .choicePanel = atTheRight({1161, 381}),
            .rootButtons = besideTheChoices};
}

} // namespace

void registerTovasco(StepRegistry& registry) {
    using kit::bowlStep;
    // Kept in one place because it is registered twice, on both sides of the interstitial.
    const auto levelling = [] { return trimming(recipeStyle(), 4, 23); };
    addRecipe(registry, {.recipe = 10, .package = "tovasco"},
              {
                  shop(shopRow()),
                  bowlStep([] { return threeEggs(recipeStyle(), 57); }),
                  bowlStep(batter),
                  bowlStep([] { return twoTins(recipeStyle()); }),
                  oven(OvenRow{.cues = sideDoorCues(), .hands = {.button = {722, 469}, .openDoor = {-300, 0}}}),
                  bowlStep(levelling).thenInterstitial(),
                  bowlStep(levelling),
                  bowlStep([] { return trimming(recipeStyle(), 3, 17); }),
                  bowlStep(pinkCream),
                  bowlStep(blueCream),
                  bowlStep(cutAndStack),
                  bowlStep(glaze),
                  bowlStep(scoopOfSprinkles),
                  bowlStep(piping),
                  bowlStep(toppings),
                  finale(decoratingRow(),
                         FinaleRow{.eating = twins::eatingSlots({5, 4, 3, 1, 2}, "finale/crumbs/rainbow", {2})}),
              });
}

} // namespace tw

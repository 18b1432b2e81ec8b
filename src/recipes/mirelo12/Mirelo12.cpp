/*
 * Describes the lemon cheesecake as tables of cues and scripts and registers them in order. Many
 * steps are a plain row of drops and pours that differ only in their positions and end frames, so
 * they share styles and one common table. Where swiping is needed, a cue stops the bowl and raises
 * `swipefun`, and the table's `answers` hold one `Swipe` that replies wherever the hook is raised.
 */
#include "recipes/mirelo12/Mirelo12.h"

#include "recipes/creamcheese/CreamCheese.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"
#include "steps/shopping/Shops.h"

namespace tw {
namespace {

using namespace kit;
using namespace creamcheese;

/// The frames of the page's hint overlay.
enum Hint { spoonHint = 3, mixerHint = 4 };

/// From the filling on, the hint hand stands closer to the items.
Style laterStyle() {
    // Changes only the offering hand; everything else stays as `oneByOne` gives it.
    Style style = oneByOne(parkedOn9);
    style.offer.hand = Spot{0, -80, "item"};
    return style;
}

BowlTable halveLemon() {
    return cutWithKnife({.handAbove = 70, .stops = {2, 7}, .cutThrough = 5});
}

BowlTable eggs() {
    return {.style = oneByOne(parkedOn12),
            .cues = {{"bowl", {{{2, 23}, stop}}}},
            .script = {repeat(2, crackEgg())},
            .end = onFrame(40)};
}

/// Biscuits are crushed in three swipes, and stirred with melted butter.
BowlTable crumbs() {
    // The swipe is in the table's `answers`, not on a single use, so the stops at 8, 25 and 35 all
    // get the same reply.
    BowlTable table{.style = oneByOne(parkedOn12), .answers = {{swipefun, Swipe{}}}};
    table.cues = {{"bowl", {{{8, 25, 35}, stop, swipefun}}}};
    StirTool spoon = stirring(spoonHint, {290, 570, 414}, "stir4", 105);
    // The table names no end frame; the spoon has `endsTurn` set for that.
    spoon.endsTurn = true;
    // As a beat of the script, this takes effect only when its turn comes, after item 3. Until
    // then the hints follow the parking frame of the style, and only the spoon's use comes under
    // the changed one.
    const Beat stopParkingHints = code([](BowlStep& step) { step.hintPlace.parkingFrame = leftWhereItIs; });
    table.script = {
        use(1, DropIn{}).proxy(), meanwhile(slideX(1, 1900)), use(2, DropIn{}),
        use(3, TiltPour{}),       stopParkingHints,           use(4, spoon),
    };
    return table;
}

/// Cream cheese; sugar and cream; the eggs; zest, more cream and a squeezed lemon. The mixer follows each of the four.
BowlTable filling() {
    // The lemon is item 10. Its three stops for swipes, 341, 352 and 368, lie between the third
    // mixing, which ends at 269, and the last one, which ends at 420, just before the end frame
    // 421.
    BowlTable table{.style = laterStyle(), .answers = {{swipefun, Swipe{}}}, .end = onFrame(421)};
    table.style.pour.tiltHintGoes = TiltHint::atSegmentEnd;
    table.cues = {{"bowl", {{{341, 352, 368}, stop, swipefun}}}};
    // The four mixings share hint, box and sound, and differ only in the frame at which they stop:
    // 69, 189, 269 and 420.
    const auto mixUntil = [](int stopFrame) { return stirring(mixerHint, {201, 509, 377}, "Mixer", stopFrame); };
    table.script = {
        use(1, TiltPour{}),          use(2, mixUntil(69)),
        use(3, TiltPour{}).bottle(), use(4, TiltPour{}).bottle(),
        use(5, mixUntil(189)),       use(6, TiltPour{}),
        use(7, mixUntil(269)),       use(8, TiltPour{}),
        use(9, TiltPour{}).bottle(), use(10, DropIn{}).proxy({.hidesShadow = true}),
        meanwhile(slideX(10, 1800)), use(11, mixUntil(420)),
    };
    return table;
}

/// Sugar, the crumbs and butter go into the tin, and are pressed flat.
BowlTable base() {
    return {.style = laterStyle(),
            .script = {use(1, TiltPour{}), use(2, TiltPour{}), use(3, TiltPour{}), use(4, DropIn{})},
            .end = onFrame(95)};
}

/// One thing is dropped into the tin, and another one is opened and poured over it.
BowlTable dropThenPour() {
    // Both `pourFilling` and `topping` are built from this, so a change here, the end frame 51
    // included, reaches two steps.
    return {.style = laterStyle(), .script = {use(1, DropIn{}), use(2, TiltPour{}).bottle()}, .end = onFrame(51)};
}

BowlTable pourFilling() {
    BowlTable table = dropThenPour();
    // Only the place where the pouring item is held differs from the shared table.
    table.style.pour.tiltPark = fixedAt(620, 326);
    return table;
}

BowlTable topping() {
    return dropThenPour();
}

/// A swipe takes the tin off; then the knife comes, and two more swipes cut a slice.
BowlTable unmouldAndCut() {
    // The first swipe comes before any item is there: the script waits for `twenf`, which the bowl
    // raises on frame 15, once the tin is off.
    BowlTable table{.style = oneByOne(leftWhereItIs)};
    table.style.openingDelay = 0;
    const Verb hideArrow = ownChild("arrow_mc1", hidden);
    // After the first swipe the bowl runs from 1 to 15, and the dropped knife sets it going again
    // to 17. The swipe there takes it past the cut at 27 to 44, and the next one past the cut at
    // 49 to 60, where `tweenfun` is raised.
    table.cues = {{"bowl",
                   {{1, hideArrow, later(swipePause, swipefun)},
                    {11, "powder"},
                    {15, stop, twenf},
                    {{17, 44}, stop, hideArrow, later(500, swipefun)},
                    {{27, 49}, "cut"},
                    {60, stop, tweenfun}}}};
    // With `hidesArrow` off, the arrow is left to the cues, which hide it on frames 1, 17 and 44
    // before the next swipe is asked for.
    table.answers = {{swipefun, Swipe{.arrow = "bowl.arrow_mc1", .hidesArrow = false}}};
    table.script = {waitFor(twenf), use(1, DropIn{.vesselStart = playNext}).hand(fixedAt(695, 341))};
    return table;
}

BowlTable sauce() {
    // The bowl stops and raises `tweenfun` on frame 20, which is also the end of the step.
    return {.style = laterStyle(),
            .cues = {{"bowl", {{7, "oilPouring"}, {20, stop, tweenfun}}}},
            .script = {use(1, DropIn{}).proxy().hand(fixedAt(708, 341))},
            .end = onFrame(20)};
}

} // namespace

namespace {

ShopRow shopRow() {
    // The two pages together cover items 1 to 41 without a gap, in line with `storeItems`.
    return {.storeItems = 41,
            .list = {.pages = {{{1, 5}, {6, 10}, {11, 15}, {16, 20}}, {{21, 27}, {28, 30}, {31, 38}, {39, 41}}}},
            .basketPlace = {-51, 133}};
}

DecoratingRow decoratingRow() {
    return {.slots = slotsOn({"plate"}, 5),
            .blanked = slotsOf("plate", {2, 3, 4}),
            .decorations = "desvij",
            .dropTarget = "plate",
            .categoryPanelTo = {104, 380},
            .choicePanel = atTheRight({1170, 380}),
            .rootButtons = besideTheChoices};
}

FinaleRow finaleRow() {
    // The topping "plate.c3" is listed twice on purpose of two roles: it is moved in with the
    // food, and it counts as standing.
    const BiteRow bites{.movedIn = {plateFood, "plate.c1", "plate.c2", "plate.c3"},
                        .pressed = "plate.mc",
                        .crumbs = "finale/crumbs/cheesecake",
                        .notchesToppers = true,
                        .standing = {"plate.c3"}};
    // The whole plate vanishes here, not just `plateFood`.
    return {.eating = {.bites = bites, .vanishes = "plate", .refillSeconds = 0.2}};
}

} // namespace

void registerMirelo12(StepRegistry& registry) {
    // The cake is baked twice, first the base alone and then with filling and topping, so the same
    // oven row appears two times.
    addRecipe(registry, {.recipe = 12, .package = "mirelo12"},
              {
                  shop(shopRow()),
                  bowlStep(halveLemon),
                  bowlStep(eggs),
                  bowlStep(crumbs),
                  bowlStep(filling),
                  bowlStep(base).thenInterstitial(),
                  oven(quietOven(57)),
                  bowlStep(pourFilling),
                  bowlStep(topping),
                  oven(quietOven(57)),
                  bowlStep(unmouldAndCut),
                  bowlStep(sauce),
                  finale(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

/*
 * Puts together recipe 1: the style its bowl tables start from, a few small beats they share, and
 * the ordered list of steps. Bowl tables stand in that list beside steps with classes of their
 * own, such as `SlicingStep` and `CoolingStep`. The rows for the shop and the finale are filled in
 * here, and the finale's row names parts that `DesignFinale` decorates.
 */
#include "recipes/recipe1/Recipe1.h"

#include "recipes/recipe1/CoolingStep.h"
#include "recipes/recipe1/DesignFinale.h"
#include "recipes/recipe1/SlicingStep.h"
#include "recipes/recipe1/Tables.h"
#include "steps/finale/Finales.h"
#include "steps/shopping/Shops.h"
#include "steps/shopping/TwoListShop.h"

namespace tw {

kit::Style recipe1::recipeStyle() {
    // No hand is offered or shown at a press; items pulse in cyan instead. Tables with other needs
    // override single fields, as `frosting` turns its second item by -40 rather than -90.
    return {.openingDelay = openingDelay,
            .advanceDelay = advanceDelay,
            .offer = {.hand = std::nullopt, .pulse = cyanGlow},
            .press = {.hand = std::nullopt, .sound = "click", .shadow = "shadow#"},
            .drop = {.targets = {"bowl1"}, .closesAtMiss = true, .vesselStart = cue::playNext},
            .pour = {.tiltPark = {150, -120, "bowl1"}, .turnAngle = -90, .turnSeconds = 0.5, .tiltBack = false},
            .hold = {.delay = 0, .endsSound = false, .ownsCursor = true},
            .back = {.item = false, .from = std::nullopt, .usedFrame = 0, .shadowAfterUse = false}};
}

// `inTurn` builds the names it passes here from the position of each use, so the first use lights
// `shadow1`.
kit::Beat recipe1::spotlight(kit::Part shadow) {
    return kit::tell(std::move(shadow), cue::to(2));
}

kit::Beat recipe1::arrowOver(const kit::Part& dish) {
    // The beat runs after this function has returned, so it holds its own copy of `dish`. The part
    // is looked up at that time, which lets one beat for `vessel` serve each dish in turn.
    return kit::code([dish](kit::BowlStep& step) {
        Node& arrow = step.child("here");
        arrow.moveTo({step.part(dish).x, step.part(dish).stageBounds().top});
        arrow.visible = true;
    });
}

// Nothing in `arrowOver` hides the arrow again, so a use that shows it needs this beat too, as in
// `eachDish`.
kit::Beat recipe1::noArrow() {
    return kit::tell("here", cue::hidden);
}

namespace {

// The ranges cover 1 to 41 on two pages, so items 42 to 55 of the store are in none.
ShopRow shopRow() {
    return {.storeItems = 55,
            .list = {.pages = {{{1, 5}, {6, 11}, {12, 16}, {17, 20}}, {{21, 26}, {27, 31}, {32, 36, 4}, {37, 41, 3}}}},
            .basketPlace = {18, 164}};
}

FinaleRow finaleRow() {
    EndRow end = slowEnd({1065, 436});
    end.bannerX = 16;
    end.againArmedEarly = false;
    // `de2` and `de3` are slots that `DesignFinale::dragFunc` names after the panel's frames.
    // Renumbering the categories would change which decoration is eaten in which way.
    const BiteRow bites{.holder = "cake",
                        .movedIn = {},
                        .pressed = "cake",
                        .radius = 70,
                        .crumbs = "finale/crumbs/chocolate",
                        .mouthfuls = {"cake.de3"},
                        .piecemeal = {"cake.snow", "cake.de2"}};
    return {.doneSound = "fireworks",
            .eatDelay = 0,
            .eating = {.bites = bites, .promptY = 118, .promptAwayY = -155, .hint = ""},
            .end = end};
}

} // namespace

void registerRecipe1(StepRegistry& registry) {
    using namespace recipe1;
    using kit::bowlStep;
    // The order carries the story: the dishes are filled, smoothed and dusted before `microwave`,
    // and cooled before the cream.
    addRecipe(registry, {.recipe = 1, .opensAfterFinale = true},
              {
                  shop<TwoListShop>(shopRow(), TwoListShop::Manners{}),
                  ownStep<SlicingStep>(),
                  bowlStep(meltChocolate),
                  bowlStep(whiskInFlour),
                  bowlStep(fillDishes),
                  bowlStep(smoothDishes).thenInterstitial(),
                  bowlStep(dustDishes),
                  bowlStep(microwave),
                  ownStep<CoolingStep>(),
                  bowlStep(creamLayers),
                  bowlStep(frosting),
                  bowlStep(frostAndSnow),
                  finale<DesignFinale>(finaleRow()),
              });
}

} // namespace tw

/*
 * Lists the steps of recipes 3 and 4 and holds the settings that those steps share. Each settings
 * function builds a new value per call, so a bowl table, TwoTrayOven or strawberryFinale can alter
 * its copy without touching the other recipe. Both recipes use the tables intoTheTin and
 * buttercream, so a change to either shows in both cakes.
 */
#include "recipes/layerbun/Layerbun.h"

#include "recipes/layerbun/BirthdayFinale.h"
#include "recipes/layerbun/Tables.h"
#include "recipes/layerbun/TwoTrayOven.h"
#include "steps/finale/Finales.h"
#include "steps/oven/Ovens.h"

namespace tw {

// A table starts from this and overrides what differs: twoCreamedLayers lowers advanceDelay to 800
// in its own copy. The oven's delay is set separately in ovenRow.
kit::Style layerbun::recipeStyle() {
    return {.advanceDelay = 1000,
            .batch = kit::Batch::offersTwice,
            .press = {.shadow = "shadow#"},
            .pour = {.tiltPark = {50, -150}, .turnSeconds = 0.5, .tiltBack = false},
            .hold = {.restartsSound = true}};
}

// TwoTrayOven puts its second bake right behind this one, opening on 51 after the reopen on 50, so
// a later reopen here would run into it.
Bake layerbun::bake() {
    return {.open = 10, .trayIn = 11, .shut = 20, .bakeSound = 24, .baked = 40, .reopen = 50};
}

// TwoTrayOven replaces the scene, the cues, hands.cavity and blocksEntrance in its copy. A change
// to another field here reaches both ovens.
OvenRow layerbun::ovenRow() {
    return {.cues = ovenCues({bake()}),
            .hands = {.button = {718, 478},
                      .place = {919, 558},
                      .openDoor = {-200, -50},
                      .cavity = {0, -50},
                      .bakedTray = {-10, -40},
                      .tray = {0, -100}},
            .entranceSeconds = 2,
            .blocksEntrance = false,
            .pickSound = "objpick",
            .setDownSound = "objpick",
            .growth = 0.2,
            .endsAtLanding = true,
            .advanceDelay = 1000};
}

namespace {

DecoratingRow decoratingRow() {
    return {.slots = slotsOn({"plate"}, 3),
            .firstChoiceFrame = 2,
            .pickSound = "click",
            .categoryPanelTo = {97, 382},
            .choicePanel = {.idleFrame = 0, .in = {1175, 382}, .seconds = 1, .away = {.x = 1783}},
            .doneTo = {988, 226},
            .doneAway = {.x = 1700}};
}

/// The birthday cake's; the strawberry cake's has one more slot, and sounds and crumbs of its own.
FinaleRow finaleRow() {
    const EatingRow eating{.bites = {.holder = "mc", .movedIn = {"plate"}, .crumbs = "finale/crumbs/birthday"},
                           .promptY = 281,
                           .hintAnimation = coneHint,
                           .vanishes = "plate",
                           .refillSeconds = 0.2,
                           .returnSeconds = 0};
    return {.doneSound = "fireworks", .eatDelay = 0, .eating = eating, .end = slowEnd({1065, 505})};
}

ListEntry strawberryFinale() {
    DecoratingRow decorating = decoratingRow();
    // front() needs decoratingRow to return at least one group of slots.
    decorating.slots.front().emplace_back("plate.cc1");
    FinaleRow finale = finaleRow();
    finale.eating.bites.sound = "eatsound";
    finale.eating.bites.crumbs = "finale/crumbs/strawberry";
    // The local variable finale hides the function of the same name, so the call has to be
    // qualified.
    return tw::finale(decorating, finale);
}

} // namespace

void registerLayerbun(StepRegistry& registry) {
    using namespace layerbun;
    using kit::bowlStep;
    // This cake has two layers, so it takes TwoTrayOven, and twoCreamedLayers then empties both
    // tins.
    addRecipe(registry, {.recipe = 3, .package = "layerbun"},
              {
                  bowlStep(plainBatter),
                  bowlStep(intoTheTin),
                  ownStep<TwoTrayOven>(StepRole::oven).thenInterstitial(),
                  bowlStep(buttercream),
                  bowlStep(twoCreamedLayers),
                  strawberryFinale(),
              });
    addRecipe(registry, {.recipe = 4, .package = "layerbun", .first = 8},
              {
                  bowlStep(eggBatter),
                  bowlStep(intoTheTin),
                  oven(ovenRow()),
                  bowlStep(cakeAndJam).thenInterstitial(),
                  bowlStep(buttercream),
                  bowlStep(frosting),
                  bowlStep(chocolateSauce),
                  bowlStep(chocolatesAndSauce),
                  finale<BirthdayFinale>(decoratingRow(), finaleRow()),
              });
}

} // namespace tw

#include "steps/oven/Ovens.h"

#include "root/StepRegistry.h"

namespace tw {
namespace {

std::vector<Cue> sideDoorCues() {
    return ovenCues(
        {{.open = 3, .trayIn = 7, .shut = 10, .bakeSound = 14, .baked = 64, .reopen = 69, .trayOut = 70, .final = 73}});
}

OvenRow candyOven() {
    const Verb handToDoor = cue::stepChild("hand_mc", cue::placedAt({580, 278}));
    return {.cues = ovenCues({{.open = 10,
                               .trayIn = 11,
                               .shut = 20,
                               .bakeSound = 24,
                               .baked = 74,
                               .reopen = 84,
                               .trayOut = 85,
                               .final = 88,
                               .afterStop = handToDoor}}),
            .hands = {.button = {788, 447}, .place = {1086, 441}, .openDoor = {-250, -150}},
            .entranceSeconds = 2,
            .pickSound = "objpick",
            .setDownSound = "objpick",
            .frameWhenBaked = 74};
}

OvenRow unicornOven() {
    return {.cues = ovenCues({{.open = 2,
                               .trayIn = 3,
                               .shut = 4,
                               .bakeSound = 8,
                               .baked = 56,
                               .reopen = 61,
                               .trayOut = 62,
                               .final = 65,
                               .lightPlays = true,
                               .trayOutPressSound = "trayInsertOven",
                               .closeSound = 64}}),
            .hands = {.button = {654, 383}, .openDoor = {0, 100}}};
}

OvenRow smileyOven() {
    return {.cues = ovenCues({{.open = 2,
                               .trayIn = 3,
                               .shut = 5,
                               .bakeSound = 9,
                               .baked = 56,
                               .reopen = 58,
                               .trayOut = 59,
                               .final = 60,
                               .lightPlays = true}}),
            .hands = {.button = {654, 379}, .openDoor = {0, 150}}};
}

/// The oven of recipes 11 and 12, whose rack and button make no sound.
OvenRow quietOven(int bakedFrame) {
    return {.cues = ovenCues({{.open = 2,
                               .trayIn = 3,
                               .shut = 5,
                               .bakeSound = 9,
                               .baked = bakedFrame,
                               .reopen = bakedFrame + 2,
                               .trayOut = bakedFrame + 3,
                               .final = bakedFrame + 6,
                               .lightPlays = true,
                               .trayInSound = "",
                               .buttonSound = ""}}),
            .hands = {.button = {722, 278}, .openDoor = {0, 250}},
            .growth = 0.2};
}

} // namespace

Bake layerbunBake() {
    return {.open = 10, .trayIn = 11, .shut = 20, .bakeSound = 24, .baked = 40, .reopen = 50};
}

OvenRow layerbunOven() {
    return {.cues = ovenCues({layerbunBake()}),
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

void registerOvens(StepRegistry& registry) {
    const auto add = [&](const std::string& className, OvenRow row) {
        row.scene = Step::sceneOf(className);
        registry.add<OvenStep>(className, row);
    };
    add("candy.level7", candyOven());
    add("layerbun.level10", layerbunOven());
    add("mirelo.level5", {.cues = sideDoorCues(), .hands = {.button = {720, 458}, .openDoor = {-300, -50}}});
    add("ice2.level6", unicornOven());
    add("mirelo8.level6", smileyOven());
    add("tovasco1.level8", {.cues = sideDoorCues(), .hands = {.button = {722, 469}, .openDoor = {-350, 0}}});
    add("tovasco.level5", {.cues = sideDoorCues(), .hands = {.button = {722, 469}, .openDoor = {-300, 0}}});
    add("mirelo11.level9", quietOven(58));
    add("mirelo12.level7", quietOven(57));
    add("mirelo12.level10", quietOven(57));
}

} // namespace tw

/*
 * Fills in the tool settings, tables and eating row that two recipes have in common; callers pass
 * in the style, frames and slots in which they differ.
 */
#include "recipes/twins/Twins.h"

#include "steps/finale/Finales.h"

namespace tw::twins {

using namespace kit;

Hold spreading(Hint hint, int stopFrame) {
    return {.hint = hint, .sound = "SpreadingPan", .stopFrame = stopFrame};
}

StirTool handMixer(StirBox box, int stopFrame) {
    return {.hint = mixerHint,
            .box = box,
            .sound = "Mixer",
            .stopFrame = stopFrame,
            .soundRule = StirSound::motor,
            .front = "pp"};
}

BowlTable threeEggs(Style style, int endFrame) {
    // The stops on 2, 22 and 43 match the three turns, and `endFrame` has to lie after the last of
    // them.
    return {.style = std::move(style),
            .cues = {{"bowl", {{{2, 22, 43}, stop}}}},
            .script = {repeat(3, use(1, ShakePour{}).proxy())},
            .end = onFrame(endFrame)};
}

BowlTable twoTins(Style style) {
    // The bowl changes its look between the two slides, while it stands at x -500, so one clip can
    // play both tins.
    return {.style = std::move(style),
            .script = {use(1, TiltPour{}), slideX("bowl", -500), tell("bowl", stepOn()), slideX("bowl", 460),
                       use(2, TiltPour{})},
            .end = onFrame(80)};
}

BowlTable trimming(Style style, int rubFrame, int endFrame) {
    // With 4 and 23, the bowl stops on 4 and reports `bowladd`, the rub answers, and the stop on
    // 23 reports `tweenfun`.
    return {.style = std::move(style),
            .cues = {{"bowl", {{rubFrame, stop, bowladd}, {endFrame, stop, tweenfun}}}},
            .script = {use(1, DropIn{}).on(bowladd, VesselRub{})}};
}

EatingRow eatingSlots(std::initializer_list<int> numbers, std::string crumbs, std::initializer_list<int> standing) {
    // The order of `numbers` matters, as it is the order of eating. With `standing` left out, the
    // second list is empty.
    return {.bites = {.holder = "plate.ice1.mc",
                      .movedIn = slotsOf(plateFood, numbers),
                      .pressed = plateFood,
                      .crumbs = std::move(crumbs),
                      .notchesToppers = true,
                      .standing = slotsOf(plateFood, standing)},
            .vanishes = plateFood};
}

} // namespace tw::twins

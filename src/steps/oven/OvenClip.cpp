/*
 * Translates the frame numbers of each bake into cues that stop the clip, play its sounds, arm its
 * tap targets and raise the hooks by which the step follows along. The clip thus moves from stop
 * to stop, on presses or when the step drives it.
 */
#include "steps/oven/OvenClip.h"

#include "steps/Step.h"

namespace tw {

Verb cue::onOvenPress(std::string target, Verb verb) {
    return onPress(std::move(target), {hideHand, std::move(verb)});
}

std::vector<Cue> ovenCues(const std::vector<Bake>& bakes) {
    using namespace cue;
    const Verb doorPress = onOvenPress("hit", playNext);

    std::vector<Cue> cues;
    const auto at = [&cues](int frame, const auto&... verbs) {
        // Frame 0 means that this bake has no such cue, so nothing is added.
        if (frame != 0)
            cues.emplace_back(frame, verbs...);
    };
    for (const Bake& bake : bakes) {
        const Verb lightOn = ownChild("button1", bake.lightPlays ? playFrom(2) : to(2));
        const Verb lightOff = ownChild("button1", to(1));
        const Verb click = sound(bake.buttonSound);

        at(bake.closed, stop, doorPress);
        at(bake.open, stop, sound(bake.openSound), startfun);
        at(bake.trayIn, stop, sound(bake.trayInSound), doorPress);
        at(bake.shut, stop, "OvenClose", handfun1, onOvenPress("hit1", {click, timerfun, lightOn, playNext}));
        at(bake.bakeSound, held("ovanrun"));
        at(bake.baked, stop, onOvenPress("hit121", {click, handfun2, bake.afterStop, lightOff, doorPress}));
        at(bake.reopen, stop, "OvenOpen", startfun1);
        at(bake.trayOut, stop, onOvenPress("hit1", {sound(bake.trayOutPressSound), playNext}));
        // Without a `closeSound` of its own, the sound shares the final frame: `final = 73` gives
        // two cues on 73, this one added first.
        at(bake.closeSound != 0 ? bake.closeSound : bake.final, "OvenClose");
        at(bake.final, stop, finalfun);
    }
    return cues;
}

} // namespace tw

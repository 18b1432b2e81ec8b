#include "steps/cues/Cue.h"

#include "stage/Clip.h"

namespace tw {

std::vector<int> Cue::framesIn(const Clip& clip) const {
    std::vector<int> all = frames;
    if (onSegmentEnds && clip.timeline())
        all.insert(all.end(), clip.timeline()->segmentEnds.begin(), clip.timeline()->segmentEnds.end());
    return all;
}

void installCues(Step& step, Clip& clip, const std::vector<Cue>& cues) {
    std::map<int, Verb> scripts{{1, cue::stop}};
    for (const Cue& each : cues) {
        for (const int frame : each.framesIn(clip))
            scripts[frame] = Verb{scripts[frame], each.script};
    }
    // A clip on the stage may be past its first script, as one that came with a jump of its parent is. So that
    // frame 1 runs exactly once, the clip starts without it, and it is run below.
    if (clip.onStage())
        clip.startScripts();
    for (const auto& [frame, verb] : scripts)
        clip.setScript(frame, [&step, &clip, script = verb] { script(step, clip); });
    if (clip.onStage() && clip.currentFrame() == 1)
        scripts.at(1)(step, clip);
}

} // namespace tw

#include "steps/cues/Cue.h"

#include "stage/Clip.h"

namespace tw {

void installCues(Step& step, Clip& clip, const std::vector<Cue>& cues) {
    std::map<int, std::vector<Verb>> scripts;
    scripts[1].emplace_back(cue::stop);
    for (const Cue& each : cues) {
        for (const int frame : each.frames)
            scripts[frame].push_back(each.script);
    }
    // A clip on the stage may be past its first script, as one that came with a jump of its parent is. So that
    // frame 1 runs exactly once, the clip starts without it, and it is run below.
    if (clip.onStage())
        clip.startScripts();
    const std::vector<Verb> opening = scripts[1];
    for (auto& [frame, verbs] : scripts) {
        clip.setScript(frame, [&step, &clip, script = std::move(verbs)] {
            for (const Verb& verb : script)
                verb(step, clip);
        });
    }
    if (clip.onStage() && clip.currentFrame() == 1) {
        for (const Verb& verb : opening)
            verb(step, clip);
    }
}

} // namespace tw

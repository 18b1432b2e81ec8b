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
    for (auto& [frame, verbs] : scripts) {
        clip.setScript(frame, [&step, &clip, script = std::move(verbs)] {
            for (const Verb& verb : script)
                verb(step, clip);
        });
    }
}

} // namespace tw

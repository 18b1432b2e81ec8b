#include "steps/cues/Cue.h"

#include "stage/Clip.h"

#include <set>

namespace tw {
namespace {

/// A hook that a scene names, kept for as long as the program runs, as the hooks that code declares are.
Hook hookNamed(const std::string& name) {
    static std::set<std::string, std::less<>> names;
    return Hook{*names.insert(name).first};
}

} // namespace

std::vector<int> Cue::framesIn(const Clip& clip) const {
    std::vector<int> all = frames;
    for (const std::string& label : labels)
        all.push_back(clip.frameOf(label));
    return all;
}

std::vector<Cue> cuesOf(const Clip& clip, const std::vector<Cue>& given) {
    std::vector<Cue> all;
    const std::vector<SceneCue> none;
    const std::vector<SceneCue>& written = clip.timeline() ? clip.timeline()->cues : none;
    for (const SceneCue& each : written) {
        if (each.hushes)
            all.emplace_back(each.frame, cue::stopSound);
    }
    for (const SceneCue& each : written) {
        if (!each.sound.empty())
            all.emplace_back(each.frame, cue::sound(each.sound));
    }
    std::set<int> stopped;
    for (const Cue& each : given) {
        all.push_back(each);
        all.back().frames = each.framesIn(clip);
        all.back().labels.clear();
        if (each.script.needs().stops)
            stopped.insert(all.back().frames.begin(), all.back().frames.end());
    }
    // A row that stops the clip where a segment ends says what happens there instead.
    for (const SceneCue& each : written) {
        if (each.stops && !stopped.contains(each.frame))
            all.emplace_back(each.frame, each.hook.empty() ? Verb(cue::stop) : Verb{cue::stop, hookNamed(each.hook)});
    }
    return all;
}

void installCues(Step& step, Clip& clip, const std::vector<Cue>& given) {
    std::map<int, Verb> scripts{{1, cue::stop}};
    for (const Cue& each : cuesOf(clip, given)) {
        for (const int frame : each.frames)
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

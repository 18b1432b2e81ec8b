#pragma once

#include "steps/cues/Verb.h"

namespace tw {

/// The script of one frame, or of several alike: `{5, "powder2"}`, `{{40, 80}, stop, tweenfun}`.
struct Cue {
    struct Frames {
        Frames(int frame) : numbers{frame} {}
        Frames(std::initializer_list<int> frames) : numbers(frames) {}

        std::vector<int> numbers;
    };

    template <class... Verbs>
    Cue(Frames on, const Verbs&... verbs) : frames(std::move(on.numbers)), script{Verb(verbs)...} {}

    std::vector<int> frames;
    Verb script;
};

/// All the frame scripts of one cue clip. Frame 1 stops the clip without being asked.
struct CueRow {
    /// The clip's path in its step, such as "bowl" or "item4.it".
    std::string clip;
    std::vector<Cue> cues;
};

/// Makes the cues the clip's frame scripts. Cues that name the same frame run in the order given.
void installCues(Step& step, Clip& clip, const std::vector<Cue>& cues);

} // namespace tw

#pragma once

#include "steps/cues/Verb.h"

namespace tw {

/// The script of one frame, or of several alike: `{5, "powder2"}`, `{{40, 80}, stop, truefun}`, or of the frame that
/// a label of the clip's scene names: `{"stir", stop, mixCallFun}`.
struct Cue {
    struct Frames {
        Frames(int frame) : numbers{frame} {}
        Frames(std::initializer_list<int> frames) : numbers(frames) {}
        Frames(const char* name) : label(name) {}

        std::vector<int> numbers{};
        std::string label{};
    };

    template <class... Verbs>
    Cue(Frames on, const Verbs&... verbs)
        : frames(std::move(on.numbers)), label(std::move(on.label)), script{Verb(verbs)...} {}

    std::vector<int> frames;
    /// Stands for the frame of that name as well.
    std::string label;
    Verb script;

    /// All the frames on which it runs in that clip.
    std::vector<int> framesIn(const Clip& clip) const;
};

/// All the frame scripts of one cue clip. Frame 1 stops the clip without being asked.
struct CueRow {
    /// The clip's path in its step, such as "bowl" or "item4.it".
    std::string clip;
    std::vector<Cue> cues;
};

/// The cues that the clip's scene writes itself, and those given, in the order in which they run on a frame: the
/// sounds that start a segment, then those given, then the stop at a segment's end and the hook that hears it.
std::vector<Cue> cuesOf(const Clip& clip, const std::vector<Cue>& given);

/// Makes those cues the clip's frame scripts. Cues that name the same frame run in the order given.
void installCues(Step& step, Clip& clip, const std::vector<Cue>& given);

} // namespace tw

#pragma once

#include "steps/cues/Verb.h"

namespace tw {

/// The script of one frame, or of several alike: `{5, "powder2"}`, `{{40, 80}, stop, truefun}`, or of the frames that
/// labels of the clip's scene name: `{"stir", stop, mixCallFun}`, `{{"whisk1", 20, "whisk2"}, stop, mixCallFun}`.
struct Cue {
    struct Frames {
        /// A frame, or a label.
        struct One {
            One(int frame) : number(frame) {}
            One(const char* name) : label(name) {}

            int number = 0;
            const char* label = nullptr;
        };

        Frames(int frame) : numbers{frame} {}
        Frames(const char* label) : labels{label} {}
        Frames(std::initializer_list<One> all) {
            for (const One& one : all) {
                if (one.label)
                    labels.emplace_back(one.label);
                else
                    numbers.push_back(one.number);
            }
        }

        std::vector<int> numbers{};
        std::vector<std::string> labels{};
    };

    template <class... Verbs>
    Cue(Frames on, const Verbs&... verbs)
        : frames(std::move(on.numbers)), labels(std::move(on.labels)), script{Verb(verbs)...} {}

    std::vector<int> frames;
    /// Stand for the frames of those names as well.
    std::vector<std::string> labels;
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
/// stop of the sounds that play, the sounds that the segments start, then those given, then the stop at a segment's
/// end and the hook that hears it.
std::vector<Cue> cuesOf(const Clip& clip, const std::vector<Cue>& given);

/// Makes those cues the clip's frame scripts. Cues that name the same frame run in the order given.
void installCues(Step& step, Clip& clip, const std::vector<Cue>& given);

} // namespace tw

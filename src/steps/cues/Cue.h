#pragma once

#include "steps/cues/Verb.h"

namespace tw {

/// Names the frames on which a vessel's scene ends its segments, which are written there and only there.
struct SegmentEnds {};
inline constexpr SegmentEnds segmentEnds{};

/// The script of one frame, or of several alike: `{5, "powder2"}`, `{{40, 80}, stop, tweenfun}`,
/// `{segmentEnds, stop, tweenfun}`.
struct Cue {
    struct Frames {
        Frames(int frame) : numbers{frame} {}
        Frames(std::initializer_list<int> frames) : numbers(frames) {}
        Frames(SegmentEnds) : segmentEnds(true) {}

        std::vector<int> numbers{};
        bool segmentEnds = false;
    };

    template <class... Verbs>
    Cue(Frames on, const Verbs&... verbs)
        : frames(std::move(on.numbers)), onSegmentEnds(on.segmentEnds), script{Verb(verbs)...} {}

    std::vector<int> frames;
    /// It runs on the frames where the clip's scene ends a segment as well.
    bool onSegmentEnds = false;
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

/// Makes the cues the clip's frame scripts. Cues that name the same frame run in the order given.
void installCues(Step& step, Clip& clip, const std::vector<Cue>& cues);

} // namespace tw

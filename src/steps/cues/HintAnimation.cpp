#include "steps/cues/HintAnimation.h"

#include "root/Root.h"
#include "stage/Clip.h"

namespace tw {
namespace {

constexpr int firstMovingFrame = 2;

bool hasLabel(const Clip& clip, std::string_view label) {
    return clip.timeline() && clip.timeline()->labels.contains(label);
}

void armReplay(Clip& clip) {
    const auto replay = [&clip] { clip.gotoAndPlay(firstMovingFrame); };
    if (Node* button = clip.find("play1"))
        button->on(hasLabel(clip, "replayOnClick") ? events::Click : events::Down, &clip, "replay", replay);
    if (Node* button = clip.find("play_btn"))
        button->on(events::Up, &clip, "replay", replay);
}

void armReplayNextFrame(Clip& clip) {
    // This frame's own `EnterFrame` is still to come, so a delay counts better.
    clip.after(1, [&clip] { armReplay(clip); });
}

void caption(Clip& clip, Root& root) {
    if (clip.find("play1.txt"))
        root.makeLabel(clip.clip("play1"), hasLabel(clip, "labelled") ? Label::firstHintPlay : Label::hintPlay);
}

void endReached(Clip& clip, Root& root) {
    clip.stop();
    if (hasLabel(clip, "armsLate"))
        armReplayNextFrame(clip);
    else
        armReplay(clip);
    if (hasLabel(clip, "labelled")) {
        caption(clip, root);
        root.clip().takesInput = true;
        root.clip().buttonMode = true;
    }
}

} // namespace

Clip* HintAnimation::within(Clip& overlay) {
    for (const char* name : {"dis", "pl", "pl1"}) {
        if (Clip* outer = overlay.findClip(name)) {
            Clip* inner = within(*outer);
            return inner ? inner : outer;
        }
    }
    return nullptr;
}

void HintAnimation::attach(Clip& clip, Root& root) {
    caption(clip, root);
    clip.setScript(clip.totalFrames(), [&clip, &root] { endReached(clip, root); });
}

void HintAnimation::replay(Clip& clip, Root& root) {
    attach(clip, root);
    clip.gotoAndPlay(firstMovingFrame);
}

} // namespace tw

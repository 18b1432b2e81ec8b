#pragma once

namespace tw {

class Clip;
class Root;

/// The short film that shows a gesture. It plays once and stops on its last frame; from then on a tap on its replay
/// child plays it again.
///
/// The scene picks the variant. The replay child is `play1`, which takes a press, or `play_btn`, which takes a release.
/// A text field `txt` in `play1` shows its caption.
/// With the label `replayOnClick` it takes a click; with `armsLate` it is armed one display frame after the end; with
/// `labelled` the end also refits the child's caption and makes the whole root pressable.
class HintAnimation {
public:
    /// The animation inside a hint overlay: the innermost of its children named `dis`, `pl` or `pl1`. Null if none.
    static Clip* within(Clip& overlay);
    /// Makes a clip behave as a hint animation. Doing so twice changes nothing.
    static void attach(Clip& clip, Root& root);
    /// The same, and starts it from its frame 2.
    static void replay(Clip& clip, Root& root);
};

} // namespace tw

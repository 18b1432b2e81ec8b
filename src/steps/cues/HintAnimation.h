#pragma once

#include "root/Label.h"

#include <span>
#include <string_view>

namespace tw {

class Clip;
class Root;

/// How a tap on a hint's replay child is told.
enum class ReplayTap {
    press,   ///< A press on it.
    click,   ///< A press and a release, both on it.
    release, ///< A release over it, wherever the press began.
};

/// What the hint animations of one group have in common.
struct HintGroup {
    char letter;
    /// Its members wait on frame 1 until a step plays them from frame 2; the others play on from frame 1 at once.
    bool holdsOnFirstFrame;
    std::string_view replayChild;
    /// A button carries no caption, and shows the pointing hand.
    bool replayIsButton;
    ReplayTap tap;
    /// Armed one display frame after the last frame is reached, rather than on it.
    bool armsLate;
};

/// One hint animation of the game's catalogue. A scene makes a clip this member by giving it the label `id` on its
/// last frame, which is also the clip's length.
struct HintMember {
    std::string_view id;
    int lastFrame;
    /// The one member that, at its end, refits its caption and makes the whole root pressable.
    bool labelled = false;
    /// Set where a member holds on frame 1 although its group plays on.
    bool holdsOnFirstFrame = false;
    /// The caption role of a `play1` clip with a text field `txt`.
    Label caption = Label::hintPlay;

    /// The group is the first letter of the id.
    const HintGroup& group() const;
    bool holds() const;
};

/// The short film that shows a gesture. It plays once and stops on its last frame; from then on a tap on its replay
/// child plays it again from frame 2. How it waits, what its replay child is and when it is armed are its member's.
class HintAnimation {
public:
    /// All members, grouped.
    static std::span<const HintMember> members();
    static std::span<const HintGroup> groups();
    /// The member that a clip's artwork names, or null for a clip that is no hint animation.
    static const HintMember* memberOf(const Clip& clip);

    /// The animation inside a hint overlay: the innermost of its children named `dis`, `pl` or `pl1`. Null if none.
    static Clip* within(Clip& overlay);
    /// Makes a clip behave as its member; a member that holds and stands on frame 1 stops there. Doing so twice changes
    /// nothing. A clip that is no member is left alone, and one whose artwork disagrees with its member is a fault.
    static void attach(Clip& clip, Root& root);
    /// The same, and starts it from its frame 2; a clip that is no member only plays from there.
    static void replay(Clip& clip, Root& root);
};

} // namespace tw

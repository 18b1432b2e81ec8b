#pragma once

#include "root/Label.h"

#include <string_view>

namespace tw {

class Clip;

/// What the root remembers for the steps from one to the next.
struct RootState {
    int lev = 1;     ///< Number of the current step within its recipe's step package.
    bool sp = false; ///< A step is installed and has not yet handed over.
    int emoji1 = 1;  ///< The flavour (1 to 4) chosen in recipe 8, which its finale shows.
};

/// The root clip as steps and cue clips see it: sounds, the hand-over, and the furniture of the recipe page.
class Root {
public:
    virtual ~Root() = default;

    /// Plays a one-shot effect; with effects off it runs `stopSound` instead.
    virtual void playSound(std::string_view id) = 0;
    /// Plays, once, the sound of a held or running action; `stopCommon` ends it.
    virtual void commonSnd(std::string_view id) = 0;
    /// Stops every effect.
    virtual void stopCommon() = 0;
    /// Stops every effect, but only while the music toggle is on.
    virtual void stopSound() = 0;

    /// Runs the advance operation of the recipe on show (`removetween`, `removefun1`, `removefun4`...).
    /// A finished step calls it once, after its advance delay.
    virtual void advance() = 0;
    /// Leaves the recipe page, with its step and all that was added to `cont_mc`. Finales end with it.
    virtual void gotoStartPage() = 0;
    /// The more-games action. A caller that handles a pointer event stops that event itself.
    virtual void btnLinkHandler() = 0;
    /// Makes `clip`, which holds a text field `txt`, show the label's text in the player's language.
    virtual void makeLabel(Clip& clip, Label label) = 0;

    virtual RootState& state() = 0;

    /// The root as a display clip, for its button mode.
    virtual Clip& clip() = 0;
    /// The current step; null while steps are being exchanged.
    virtual Clip* bgClip() = 0;

    // The furniture of the recipe page. Each throws where the page on show has no such child.

    /// The step container.
    virtual Clip& cont_mc() = 0;
    /// The page's hint overlay (`dis_screen`, `dis_screen2`...). Recipe 2 has none.
    virtual Clip& hintOverlay() = 0;
    /// The more-games button.
    virtual Clip& more_btn() = 0;
    /// The effects toggle.
    virtual Clip& sound_mc() = 0;
    /// The music toggle.
    virtual Clip& mute_mc() = 0;
    /// Recipe 1's next button: a step slides it in, and its press advances.
    virtual Clip& nxt_btn() = 0;
};

} // namespace tw

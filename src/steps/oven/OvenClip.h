#pragma once

#include "steps/cues/Cue.h"

namespace tw {
namespace cue {

// What an oven clip tells its step, in the order of a bake.
inline constexpr Hook startfun{"startfun"};   ///< The door has opened for the tray.
inline constexpr Hook handfun1{"handfun1"};   ///< The door has shut on the tray.
inline constexpr Hook timerfun{"timerfun"};   ///< The start button was pressed.
inline constexpr Hook handfun2{"handfun2"};   ///< The stop button was pressed.
inline constexpr Hook startfun1{"startfun1"}; ///< The door has opened on the baked tray.
inline constexpr Hook finalfun{"finalfun"};   ///< The door has shut on the empty oven.

/// Waits for one press on a tap target of the oven, which hides the hint hand before anything else.
Verb onOvenPress(std::string target, Verb verb);

} // namespace cue

/// One bake on an oven clip's timeline: its cue frames, of which 0 leaves one out, and how this oven differs.
struct Bake {
    int closed = 1;
    int open = 0;
    int trayIn = 0;
    int shut = 0;
    int bakeSound = 0;
    int baked = 0;
    int reopen = 0;
    int trayOut = 0;
    int final = 0;

    /// The start press plays the light `button1` from frame 2, instead of stopping it there.
    bool lightPlays = false;
    std::string openSound = "OvenOpen";
    std::string trayInSound = "trayInsertOven";
    std::string buttonSound = "microwaveButton";
    std::string trayOutPressSound{};
    /// Where the last "OvenClose" plays, if before the final cue.
    int closeSound = 0;
    /// Done on the stop press, after `handfun2`.
    Verb afterStop{};
};

/// The frame scripts of an oven clip that runs these bakes.
std::vector<Cue> ovenCues(const std::vector<Bake>& bakes);

} // namespace tw

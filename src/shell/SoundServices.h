#pragma once

#include "sound/SoundPlayControl.h"
#include "stage/Clip.h"

#include <optional>

namespace tw {

struct Platform;

/// The root's sounds: effects and the music rotation, as far as the player's two toggles allow them.
class SoundServices : public Actor {
public:
    SoundServices(Clip& root, const Platform& platform);

    /// Starts the sound controller. Until then everything here is silent.
    void startLoadSound();

    void playSound(std::string_view id);
    void commonSnd(std::string_view id);
    void stopCommon();
    void stopSound();
    /// Off silences everything; on restarts the music, if its toggle allows. Neither acts on the preloader.
    void activateSound(bool on);

    /// Starts the music the first time that it is called with the music toggle on.
    void startMusicOnce();
    /// Moves the rotation on and plays its track.
    void rotateMusic();

    /// Makes the page's `mute_mc` and, if it has one, its `sound_mc` show and switch their states.
    void wireToggles();
    /// From now on, the M key and the keypad's minus key work the music toggle.
    void armMusicKey();

private:
    /// Plays the rotation's track from its beginning.
    void soundmix();
    /// The effects toggle.
    void mutefun1();
    /// The music toggle.
    void mutefun2();
    void keypress(Event& event);
    void stopEffects();
    void silence();

    Clip& root_;
    const Platform& platform_;
    std::optional<SoundPlayControl> SoundInstance_;
    bool effectsOn_ = true;
    /// The player has switched the music off.
    bool muteVar_ = false;
    /// The start page has started the music.
    bool myvar_ = false;
    /// The place in the music rotation, from 1.
    std::size_t stagevarcount_ = 1;
};

} // namespace tw

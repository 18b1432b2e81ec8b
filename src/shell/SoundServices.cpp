/*
 * Decides when the root's effects and music may sound, and passes what is allowed to the sound
 * controller. Effects and music have a toggle apiece, switched by the page's buttons and, for
 * music, by a key as well. The music's place is a counter from 1 that indexes the rotation, and
 * soundmix is where a track is started. Nothing sounds until startLoadSound has made the
 * controller.
 */
#include "shell/SoundServices.h"

#include "platform/Platform.h"
#include "shell/Pages.h"
#include "stage/Stage.h"

#include <array>

namespace tw {
namespace {

// Each tune stands twice, so the place can move on, say from 3 to 4, while the tune stays bg2.
constexpr std::array rotation{"bg1", "bg1", "bg2", "bg2", "bg6", "bg6"};
/// The start page's own advance comes round before the last tune.
constexpr std::size_t startPageRotationLength = 4;
constexpr int musicRepeats = 20;
constexpr double musicVolume = 0.5;

constexpr int onFrame = 1;
constexpr int offFrame = 2;
constexpr int keypadMinus = 109;

std::string_view fileOf(std::string_view id) {
    return id == "mixer" ? "Mixer" : id;
}

} // namespace

SoundServices::SoundServices(Clip& root, const Platform& platform)
    : Actor(root.stage()), root_(root), platform_(platform) {}

void SoundServices::startLoadSound() {
    SoundInstance_.emplace(platform_.audio, platform_.files, platform_.log, "assets/sounds/");
    // bg3, bg4 and bg5 are not in the rotation, but naming them here keeps setMusic from loading
    // them as effects.
    SoundInstance_->setMusic({"bg1", "bg2", "bg3", "bg4", "bg5", "bg6"});
}

void SoundServices::playSound(std::string_view id) {
    if (effectsOn_)
        commonSnd(id == "bottleopen" ? "bottleOpen1" : id);
    else
        stopSound();
}

void SoundServices::commonSnd(std::string_view id) {
    if (effectsOn_ && SoundInstance_)
        SoundInstance_->playSound(fileOf(id));
}

void SoundServices::stopCommon() {
    if (effectsOn_)
        stopEffects();
}

void SoundServices::stopSound() {
    if (!muteVar_)
        stopEffects();
}

void SoundServices::activateSound(bool on) {
    if (root_.currentFrame() == pages::preloaderFrame)
        return;
    if (on)
        soundmix();
    else
        silence();
}

void SoundServices::startMusicOnce() {
    if (muteVar_ || myvar_)
        return;
    myvar_ = true;
    // From place 1 the music starts at 2; 4 goes back to 1, and 6 wraps round as 6 % 6 + 1 = 1.
    stagevarcount_ = stagevarcount_ == startPageRotationLength ? 1 : stagevarcount_ % rotation.size() + 1;
    soundmix();
}

void SoundServices::rotateMusic() {
    stagevarcount_ = stagevarcount_ % rotation.size() + 1;
    soundmix();
}

void SoundServices::soundmix() {
    if (muteVar_ || !SoundInstance_)
        return;
    // Without an id this stops every loaded track, so the last tune does not run on under the new
    // one.
    SoundInstance_->stopMusic();
    SoundInstance_->playMusic(rotation.at(stagevarcount_ - 1), musicRepeats, 0, musicVolume);
}

void SoundServices::wireToggles() {
    const auto wire = [this](std::string_view name, bool on, void (SoundServices::*toggle)()) {
        if (Clip* button = root_.findClip(name)) {
            button->buttonMode = true;
            button->gotoAndStop(on ? onFrame : offFrame);
            button->on(events::Down, this, toggle);
        }
    };
    wire("sound_mc", effectsOn_, &SoundServices::mutefun1);
    wire("mute_mc", !muteVar_, &SoundServices::mutefun2);
}

void SoundServices::armMusicKey() {
    stage().top().on(events::KeyDown, this, &SoundServices::keypress);
}

void SoundServices::mutefun1() {
    if (effectsOn_)
        stopEffects();
    effectsOn_ = !effectsOn_;
    wireToggles();
}

void SoundServices::mutefun2() {
    muteVar_ = !muteVar_;
    // The flag has to change first, because soundmix returns early while it is set. Switching off
    // also stops the effects now playing, though later ones may still sound.
    activateSound(!muteVar_);
    wireToggles();
}

void SoundServices::keypress(Event& event) {
    if (event.keyCode == 'M' || event.keyCode == keypadMinus)
        mutefun2();
}

void SoundServices::stopEffects() {
    if (SoundInstance_)
        SoundInstance_->stopSound();
}

void SoundServices::silence() {
    stopEffects();
    if (SoundInstance_)
        SoundInstance_->stopMusic();
}

} // namespace tw

/*
 * Fills SDL's audio buffers on the card's thread by adding voices over a tune. Calls from the game
 * change the voices or the tune pointer under the device's lock, and the next buffer picks the
 * change up. A voice only points at a sound that its caller owns, so `silence` or `close` must
 * come before that sound is freed, just as `setTune` must let go of a tune first.
 */
#include "platform/desktop/Mixer.h"

#include "platform/desktop/DecodedTune.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tw {
namespace {

/// 93 ms, too short for a child to hear a tap's sound late. Half of it woke the process twice as often, which cost a
/// sixth of the game's work at rest on the start page.
constexpr int bufferFrames = 4096;
constexpr int defaultVoices = 32;
constexpr int frameBytes = Mixer::channels * static_cast<int>(sizeof(std::int16_t));

/// Holds the card's thread off the voices and the tune while it lives.
class Locked {
public:
    explicit Locked(SDL_AudioDeviceID device) : device_(device) {
        // Without an open card there is no thread to hold off, so the calls still work and skip
        // the lock.
        if (device_ != 0)
            SDL_LockAudioDevice(device_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() {
        if (device_ != 0)
            SDL_UnlockAudioDevice(device_);
    }

private:
    SDL_AudioDeviceID device_;
};

} // namespace

void Mixer::Voice::stop() {
    left = 0;
    repeats = 0;
    // `fadeFrom` holds a volume to return to only during a fade; a voice that was not fading keeps
    // its own.
    if (std::exchange(fading, false))
        volume = fadeFrom;
}

Mixer::Mixer() : voices_(defaultVoices) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = channels;
    wanted.samples = bufferFrames;
    wanted.callback = &Mixer::mix;
    wanted.userdata = this;
    // SDL converts for a card that plays in another form.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused, so the callback first runs after this, with the voices already in
    // place.
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 0);
}

Mixer::~Mixer() {
    close();
}

void Mixer::close() {
    if (device_ != 0)
        SDL_CloseAudioDevice(std::exchange(device_, 0));
}

void Mixer::setVoices(int count) {
    const Locked locked(device_);
    voices_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

int Mixer::play(Sound& sound, int volume, int repeats) {
    const Locked locked(device_);
    // The volume belongs to the sound, so voices already playing it change too, even when no voice
    // is free.
    sound.volume = volume;
    const auto free = std::ranges::find_if(voices_, [](const Voice& voice) { return voice.left == 0; });
    if (free == voices_.end() || sound.samples.empty())
        return -1;
    free->sound = &sound;
    free->at = 0;
    free->left = static_cast<std::int64_t>(sound.samples.size() / channels);
    free->repeats = repeats;
    free->fading = false;
    return static_cast<int>(free - voices_.begin());
}

bool Mixer::isPlaying(int voice, const Sound& sound) const {
    const Locked locked(device_);
    // The voice may have passed to another sound since the caller got its number, so the sound
    // must match too.
    return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].left > 0 &&
           voices_[voice].sound == &sound;
}

void Mixer::fadeOut(int voice, int ms) {
    const Locked locked(device_);
    if (voice < 0 || voice >= static_cast<int>(voices_.size()))
        return;
    Voice& fading = voices_[voice];
    if (fading.left == 0 || fading.volume == 0 || fading.fading)
        return;
    fading.fading = true;
    fading.fadeFrom = fading.volume;
    fading.fadeStart = SDL_GetTicks();
    fading.fadeLength = static_cast<std::uint32_t>(std::max(ms, 0));
}

void Mixer::silence(const Sound& sound) {
    const Locked locked(device_);
    for (Voice& voice : voices_) {
        // Ended voices match as well, since they keep their pointer, which must not outlive the
        // sound.
        if (voice.sound == &sound) {
            voice.stop();
            voice.sound = nullptr;
        }
    }
}

void Mixer::setTune(DecodedTune* tune) {
    const Locked locked(device_);
    // The lock waits out a buffer that is being mixed, so on return the old tune may be freed.
    tune_ = tune;
}

void Mixer::mix(void* self, std::uint8_t* stream, int bytes) {
    static_cast<Mixer*>(self)->mixInto(reinterpret_cast<std::int16_t*>(stream), bytes / frameBytes);
}

void Mixer::mixInto(std::int16_t* out, int frames) {
    std::memset(out, 0, static_cast<std::size_t>(frames) * frameBytes);
    if (tune_ != nullptr)
        tune_->mixInto(out, frames);
    // A fade moves once a buffer, by the clock.
    const std::uint32_t now = SDL_GetTicks();
    for (Voice& voice : voices_) {
        if (voice.fading) {
            // Unsigned subtraction stays right when the tick count wraps round to 0.
            const std::uint32_t gone = now - voice.fadeStart;
            // This also catches a length of 0 before the division below.
            if (gone >= voice.fadeLength) {
                voice.stop();
                continue;
            }
            // From 128 over 100 ms, 40 ms in gives 128 * 60 / 100 = 76.
            voice.volume = static_cast<int>(static_cast<std::uint32_t>(voice.fadeFrom) * (voice.fadeLength - gone) /
                                            voice.fadeLength);
        }
        int done = 0;
        // A short sound comes round within one buffer: 1000 frames with 2 repeats fill 3000 of
        // 4096 frames.
        while (voice.left > 0 && done < frames) {
            const auto given = static_cast<int>(std::min<std::int64_t>(voice.left, frames - done));
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + done * channels),
                               reinterpret_cast<const Uint8*>(voice.sound->samples.data() + voice.at * channels),
                               AUDIO_S16SYS, static_cast<Uint32>(given * frameBytes),
                               voice.volume * voice.sound->volume / wholeVolume);
            done += given;
            voice.at += given;
            voice.left -= given;
            if (voice.left == 0 && voice.repeats != 0) {
                // A negative count stays as it is, and so never runs out.
                voice.repeats -= voice.repeats > 0 ? 1 : 0;
                voice.at = 0;
                voice.left = static_cast<std::int64_t>(voice.sound->samples.size() / channels);
            }
        }
    }
}

} // namespace tw

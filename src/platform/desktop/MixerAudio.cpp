#include "platform/desktop/MixerAudio.h"

#include "platform/desktop/DecodedTune.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/QuietAlsa.h"
#include "platform/desktop/SdlSubsystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tw {
namespace {

/// The card plays in the form that a decoded tune holds, so that a tune is mixed as it is.
constexpr int sampleRate = DecodedTune::rate;
constexpr int stereo = DecodedTune::channels;
/// 93 ms, too short for a child to hear a tap's sound late. Half of it woke the process twice as often, which cost a
/// sixth of the game's work at rest on the start page.
constexpr int bufferSamples = 4096;
constexpr int defaultStreams = 32;
constexpr std::size_t decodedBudgetBytes = std::size_t{4} << 20;

struct Effect {
    std::string file;
    Owned<Mix_Chunk, Mix_FreeChunk> decoded = {};
    int channel = -1;
    std::uint64_t lastPlay = 0;

    bool isSounding() const {
        return channel >= 0 && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == decoded.get();
    }
};

void SDLCALL mixTune(void* tune, Uint8* stream, int bytes) {
    static_cast<DecodedTune*>(tune)->mixInto(reinterpret_cast<std::int16_t*>(stream),
                                             bytes / static_cast<int>(stereo * sizeof(std::int16_t)));
}

/// A decoded tune that the card plays in place of the mixer's player, until it goes.
struct HookedTune {
    explicit HookedTune(std::unique_ptr<DecodedTune> decoded) : tune(std::move(decoded)) {
        Mix_HookMusic(&mixTune, tune.get());
    }
    HookedTune(const HookedTune&) = delete;
    HookedTune& operator=(const HookedTune&) = delete;
    ~HookedTune() { Mix_HookMusic(nullptr, nullptr); }

    std::unique_ptr<DecodedTune> tune;
};

struct Track {
    FilePath path;
    /// The mixer's player reads these bytes, so they are declared first and go last.
    std::string file;
    /// The mixer's own player, for what a decoded tune does not play.
    Owned<Mix_Music, Mix_FreeMusic> player = {};
    std::unique_ptr<HookedTune> decoded = {};
    std::function<void()> onFinished = {};

    bool isPlaying() const { return decoded ? decoded->tune->isPlaying() : Mix_PlayingMusic() != 0; }
};

/// Holds the mixer open; SDL's audio subsystem must be running.
struct OpenMixer {
    const bool isOpen = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) == 0;

    ~OpenMixer() {
        if (isOpen)
            Mix_CloseAudio();
        Mix_Quit();
    }
};

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(const Playback& playback) {
    return static_cast<int>(std::lround(std::clamp(playback.volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// Frees silent effects' samples, the longest unplayed first, until the rest fit the budget.
void trimDecoded(std::map<FilePath, Effect>& effects) {
    std::vector<Effect*> decoded;
    for (auto& [path, effect] : effects) {
        if (effect.decoded)
            decoded.push_back(&effect);
    }
    std::ranges::sort(decoded, std::greater(), &Effect::lastPlay);
    std::size_t bytes = 0;
    for (Effect* effect : decoded) {
        bytes += effect->decoded->alen;
        if (bytes > decodedBudgetBytes && !effect->isSounding())
            effect->decoded.reset();
    }
}

} // namespace

struct MixerAudio::Card {
    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    OpenMixer mixer;
    std::map<FilePath, Effect> effects;
    std::uint64_t plays = 0;
    std::unique_ptr<Track> track;
};

MixerAudio::MixerAudio(const Files& files, Log& log) : files_(files), log_(log) {}

MixerAudio::~MixerAudio() = default;

MixerAudio::Card* MixerAudio::card() {
    if (std::exchange(triedCard_, true))
        return card_.get();
    quietenAlsa();
    auto opened = std::make_unique<Card>();
    if (opened->mixer.isOpen) {
        Mix_AllocateChannels(defaultStreams);
        card_ = std::move(opened);
    } else {
        log_.warning(std::string("no sound card (") + Mix_GetError() + "); playing on without sound");
    }
    return card_.get();
}

void MixerAudio::setStreamLimit(int streams) {
    if (card() != nullptr)
        Mix_AllocateChannels(streams);
}

bool MixerAudio::loadEffect(const FilePath& file) {
    if (card() == nullptr)
        return files_.exists(file);
    auto bytes = files_.read(file);
    if (bytes)
        card_->effects[file] = {.file = std::move(*bytes)};
    return bytes.has_value();
}

void MixerAudio::playEffect(const FilePath& file, const Playback& playback) {
    if (!card_ || !card_->effects.contains(file))
        return;
    stopEffect(file);
    Effect& effect = card_->effects.at(file);
    if (!effect.decoded)
        effect.decoded.reset(Mix_LoadWAV_RW(streamOf(effect.file), SDL_TRUE));
    if (!effect.decoded) {
        log_.fault("cannot decode " + file.path + ": " + Mix_GetError());
        card_->effects.erase(file);
        return;
    }
    Mix_VolumeChunk(effect.decoded.get(), mixerVolume(playback));
    effect.channel = Mix_PlayChannel(-1, effect.decoded.get(), playback.repeats);
    effect.lastPlay = ++card_->plays;
    trimDecoded(card_->effects);
}

void MixerAudio::stopEffect(const FilePath& file) {
    constexpr int fadeMs = 100; // A sound cut dead would click.
    if (!card_)
        return;
    const auto found = card_->effects.find(file);
    if (found != card_->effects.end() && found->second.isSounding())
        Mix_FadeOutChannel(std::exchange(found->second.channel, -1), fadeMs);
}

bool MixerAudio::playMusic(const FilePath& file, const Playback& playback, std::function<void()> onFinished) {
    if (card() == nullptr)
        return files_.exists(file);
    card_->track.reset();
    auto track = std::make_unique<Track>(Track{.path = file, .file = files_.read(file).value_or("")});
    track->onFinished = std::move(onFinished);
    const int loops = playback.repeats + 1;
    if (playback.seekMs == 0) {
        if (auto tune = DecodedTune::open(track->file, loops, mixerVolume(playback))) {
            std::string().swap(track->file);
            track->decoded = std::make_unique<HookedTune>(std::move(tune));
            card_->track = std::move(track);
            return true;
        }
    }
    track->player.reset(Mix_LoadMUS_RW(streamOf(track->file), SDL_TRUE));
    Mix_VolumeMusic(mixerVolume(playback));
    const double seekSeconds = playback.seekMs / 1000.0;
    if (!track->player || Mix_FadeInMusicPos(track->player.get(), loops, 0, seekSeconds) != 0)
        return false;
    card_->track = std::move(track);
    return true;
}

void MixerAudio::stopMusic(const FilePath& file) {
    if (card_ && card_->track && card_->track->path == file)
        card_->track.reset();
}

void MixerAudio::deliverEvents() {
    if (!card_ || !card_->track || card_->track->isPlaying())
        return;
    const auto onFinished = std::exchange(card_->track, nullptr)->onFinished;
    if (onFinished)
        callReportingFaults(log_, onFinished);
}

} // namespace tw

/*
 * Keeps the compressed bytes of each loaded effect, decodes them when they are played, and hands
 * the samples to the mixer, which reads them from the card's thread. So samples and tunes are
 * taken from the mixer before they are freed. One music track is held at a time, and its end is
 * noticed by polling in `deliverEvents`, which keeps the callback off the card's thread. Without a
 * card, loading an effect or starting music reports only whether the file exists.
 */
#include "platform/desktop/MixerAudio.h"

#include "platform/desktop/DecodedTune.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/QuietAlsa.h"
#include "platform/desktop/SdlSubsystem.h"
#include "platform/desktop/VorbisReader.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tw {
namespace {

// About 24 seconds of sound, at 44,100 frames of 4 bytes a second.
constexpr std::size_t decodedBudgetBytes = std::size_t{4} << 20;

// `file` holds the compressed bytes, not a path. `voice` may be out of date, as the mixer reuses
// voices, so ask `isSounding` rather than trust the number.
struct Effect {
    std::string file;
    std::unique_ptr<Mixer::Sound> decoded = {};
    int voice = -1;
    std::uint64_t lastPlay = 0;
};

/// A decoded tune that the card plays beneath the effects, until it goes.
struct HookedTune {
    HookedTune(Mixer& card, std::unique_ptr<DecodedTune> decoded) : mixer(card), tune(std::move(decoded)) {
        mixer.setTune(tune.get());
    }
    HookedTune(const HookedTune&) = delete;
    HookedTune& operator=(const HookedTune&) = delete;
    // This body runs before `tune` is destroyed, so the card has let go of it by then.
    ~HookedTune() { mixer.setTune(nullptr); }

    Mixer& mixer;
    std::unique_ptr<DecodedTune> tune;
};

struct Track {
    FilePath path;
    HookedTune decoded;
    std::function<void()> onFinished;
};

// 0.5 gives 64, and anything above 1 gives 128.
int mixerVolume(const Playback& playback) {
    return static_cast<int>(std::lround(std::clamp(playback.volume, 0.0, 1.0) * Mixer::wholeVolume));
}

} // namespace

struct MixerAudio::Card {
    Card() = default;
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;
    /// The card stops first, so that what it plays is not read as it goes.
    ~Card() { mixer.close(); }

    bool isSounding(const Effect& effect) const {
        return effect.decoded && mixer.isPlaying(effect.voice, *effect.decoded);
    }
    /// Frees an effect's samples, stopping any voice that still plays them.
    void forget(Effect& effect) {
        if (effect.decoded)
            mixer.silence(*effect.decoded);
        effect.decoded.reset();
    }
    /// Frees silent effects' samples, the longest unplayed first, until the rest fit the budget.
    void trimDecoded() {
        std::vector<Effect*> decoded;
        for (auto& [path, effect] : effects) {
            if (effect.decoded)
                decoded.push_back(&effect);
        }
        std::ranges::sort(decoded, std::greater(), &Effect::lastPlay);
        std::size_t bytes = 0;
        for (Effect* effect : decoded) {
            // Counted from the latest play, and freed effects stay in the sum: sizes of 3, 2 and 1
            // MiB add up to 3, 5 and 6, so the last two go if they are silent.
            bytes += effect->decoded->samples.size() * sizeof(std::int16_t);
            if (bytes > decodedBudgetBytes && !isSounding(*effect))
                forget(*effect);
        }
    }

    // Members are destroyed from the last up: the track calls the mixer as it goes, and the mixer
    // needs the subsystem, so this order matters.
    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    Mixer mixer;
    std::map<FilePath, Effect> effects;
    std::uint64_t plays = 0;
    std::unique_ptr<Track> track;
};

MixerAudio::MixerAudio(const Files& files, Log& log) : files_(files), log_(log) {}

MixerAudio::~MixerAudio() = default;

MixerAudio::Card* MixerAudio::card() {
    // The card is tried once; after a failure each later call gives null without another warning.
    if (std::exchange(triedCard_, true))
        return card_.get();
    quietenAlsa();
    auto opened = std::make_unique<Card>();
    if (opened->mixer.isOpen())
        card_ = std::move(opened);
    else
        log_.warning(std::string("no sound card (") + SDL_GetError() + "); playing on without sound");
    return card_.get();
}

void MixerAudio::setStreamLimit(int streams) {
    if (card() != nullptr)
        card_->mixer.setVoices(streams);
}

bool MixerAudio::loadEffect(const FilePath& file) {
    if (card() == nullptr)
        return files_.exists(file);
    auto bytes = files_.read(file);
    if (bytes) {
        Effect& effect = card_->effects[file];
        // The assignment below frees the old samples, so a voice must not still be reading them. A
        // failed read never gets here and leaves the earlier effect as it was.
        card_->forget(effect);
        effect = {.file = std::move(*bytes)};
    }
    return bytes.has_value();
}

void MixerAudio::playEffect(const FilePath& file, const Playback& playback) {
    if (!card_ || !card_->effects.contains(file))
        return;
    // The earlier play fades out on its own voice while the new one starts on another.
    stopEffect(file);
    Effect& effect = card_->effects.at(file);
    if (!effect.decoded) {
        if (auto samples = decodeVorbis(effect.file))
            effect.decoded = std::make_unique<Mixer::Sound>(Mixer::Sound{.samples = std::move(*samples)});
    }
    if (!effect.decoded) {
        log_.fault("cannot decode " + file.path + ": it holds no Vorbis sound");
        // Later plays find no effect and return early, so the fault is logged once per load.
        card_->effects.erase(file);
        return;
    }
    effect.voice = card_->mixer.play(*effect.decoded, mixerVolume(playback), playback.repeats);
    effect.lastPlay = ++card_->plays;
    // Trimming comes after the start, so that an effect which got a voice counts as sounding and
    // is kept.
    card_->trimDecoded();
}

void MixerAudio::stopEffect(const FilePath& file) {
    constexpr int fadeMs = 100; // A sound cut dead would click.
    if (!card_)
        return;
    const auto found = card_->effects.find(file);
    if (found != card_->effects.end() && card_->isSounding(found->second))
        card_->mixer.fadeOut(std::exchange(found->second.voice, -1), fadeMs);
}

bool MixerAudio::playMusic(const FilePath& file, const Playback& playback, std::function<void()> onFinished) {
    if (card() == nullptr)
        return files_.exists(file);
    // The old track goes even if the new file turns out unreadable, and its `onFinished` is not
    // called.
    card_->track.reset();
    auto bytes = files_.read(file);
    const int loops = playback.repeats + 1;
    // 1500 ms gives frame 66,150. In 32 bits the product would overflow after about 48 seconds.
    const std::int64_t startFrame = std::int64_t{std::max(playback.seekMs, 0)} * Mixer::rate / 1000;
    auto tune = bytes ? DecodedTune::open(std::move(*bytes), loops, mixerVolume(playback), startFrame) : nullptr;
    if (!tune)
        return false;
    card_->track.reset(
        new Track{.path = file, .decoded = {card_->mixer, std::move(tune)}, .onFinished = std::move(onFinished)});
    return true;
}

void MixerAudio::stopMusic(const FilePath& file) {
    if (card_ && card_->track && card_->track->path == file)
        card_->track.reset();
}

void MixerAudio::deliverEvents() {
    if (!card_ || !card_->track || card_->track->decoded.tune->isPlaying())
        return;
    // The track is gone before its callback runs, so music that the callback starts is not dropped
    // here.
    const auto onFinished = std::exchange(card_->track, nullptr)->onFinished;
    if (onFinished)
        callReportingFaults(log_, onFinished);
}

} // namespace tw

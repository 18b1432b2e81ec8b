#pragma once

#include "platform/Audio.h"
#include "platform/Log.h"

#include <memory>

namespace tw {

/// Sound through our own `Mixer`. The card is opened at first use, so that it does not delay the first picture.
/// Effects are held compressed, and only those played lately stay decoded. A tune is decoded whole once
/// (`DecodedTune`), and comes round from memory.
class MixerAudio : public Audio {
public:
    MixerAudio(const Files& files, Log& log);
    ~MixerAudio() override;

    bool hasNativePlayer() const override { return false; }
    void setStreamLimit(int streams) override;
    bool loadEffect(const FilePath& file) override;
    void playEffect(const FilePath& file, const Playback& playback) override;
    void stopEffect(const FilePath& file) override;
    bool playMusic(const FilePath& file, const Playback& playback, std::function<void()> onFinished) override;
    void stopMusic(const FilePath& file) override;

    /// Reports a track that has played to its end. The host calls it between frames.
    void deliverEvents();

private:
    struct Card;

    /// The open sound card, or null if there is none.
    Card* card();

    const Files& files_;
    Log& log_;
    bool triedCard_ = false;
    std::unique_ptr<Card> card_;
};

} // namespace tw

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw {

class VorbisReader;

/// A tune decoded once, whole, in the card's form, on a thread of its own, and played from memory as often as it comes
/// round, each pass straight after the one before. Decoding a tune anew on each pass was nearly all of the game's work
/// while it rests.
class DecodedTune {
public:
    /// Null unless the file is a single Vorbis stream longer than `startFrame`, where the first pass starts; the others
    /// start at the beginning. `passes` counts as the game's loops do: 0 plays once, and a negative count plays
    /// without end. `volume` is the mixer's. The file and the decoder go once the tune is decoded.
    static std::unique_ptr<DecodedTune> open(std::string file, int passes, int volume, std::int64_t startFrame = 0);

    DecodedTune(const DecodedTune&) = delete;
    DecodedTune& operator=(const DecodedTune&) = delete;
    ~DecodedTune();

    /// Writes the next frames over the silence in `out`, on the card's thread; leaves what follows the last pass
    /// silent.
    void mixInto(std::int16_t* out, int frames);
    /// False once the last pass has been played.
    bool isPlaying() const { return playing_.load(std::memory_order_relaxed); }

private:
    DecodedTune(std::unique_ptr<VorbisReader> source, int passes, int volume, std::int64_t startFrame);
    void decode(const std::stop_token& stop);
    /// Decodes up to `frames` more, and tells whether more may follow.
    bool decodeSome(std::int64_t frames);

    /// Held while decoding, by the decoder or the card; the source goes once the tune is whole.
    std::mutex decoding_;
    std::unique_ptr<VorbisReader> source_;
    std::vector<std::int16_t> samples_;
    /// Frames decoded so far; the card reads no further.
    std::atomic<std::int64_t> ready_ = 0;
    std::atomic<bool> complete_ = false;
    std::int64_t position_ = 0;
    int passesLeft_;
    const int volume_;
    std::atomic<bool> playing_ = true;
    /// Last, so that it is joined before the rest goes.
    std::jthread decoder_;
};

} // namespace tw

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw {

/// A tune decoded once, whole, on a thread of its own, and played from memory as often as it comes round. Decoding a
/// tune anew on each pass was nearly all of the game's work while it rests. The samples are those that the mixer's own
/// player makes, at the same volume and with the same gapless passes.
class DecodedTune {
public:
    /// Null unless the file is a single Vorbis stream at the card's rate and channels, which is all that it plays.
    /// `passes` counts as the mixer's loops do: 0 plays once, and a negative count plays without end. The file and the
    /// decoder go once the tune is decoded.
    static std::unique_ptr<DecodedTune> open(std::string file, int passes, int volume);

    DecodedTune(const DecodedTune&) = delete;
    DecodedTune& operator=(const DecodedTune&) = delete;
    ~DecodedTune();

    /// Writes the next frames over the silence in `out`, on the card's thread; leaves what follows the last pass
    /// silent.
    void mixInto(std::int16_t* out, int frames);
    /// False once the last pass has been played.
    bool isPlaying() const { return playing_.load(std::memory_order_relaxed); }

    static constexpr int rate = 44'100;
    static constexpr int channels = 2;

private:
    struct Source;

    DecodedTune(std::unique_ptr<Source> source, std::int64_t frames, int passes, int volume);
    void decode(const std::stop_token& stop);
    /// Decodes up to `frames` more, and tells whether more may follow.
    bool decodeSome(std::int64_t frames);

    /// Held while decoding, by the decoder or the card; the source goes once the tune is whole.
    std::mutex decoding_;
    std::unique_ptr<Source> source_;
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

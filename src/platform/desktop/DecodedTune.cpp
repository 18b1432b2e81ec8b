#include "platform/desktop/DecodedTune.h"

#include "platform/desktop/Mixer.h"
#include "platform/desktop/VorbisReader.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace tw {
namespace {

constexpr int channels = Mixer::channels;
constexpr int wholeVolume = Mixer::wholeVolume;
/// Decoded before the tune is handed to the card, so that its first pass starts at once.
constexpr std::int64_t framesAhead = 8192;
constexpr std::int64_t framesAPiece = 4096;
constexpr int backgroundNiceness = 10;

using Samples8 [[gnu::vector_size(16)]] = std::int16_t;
using Wide8 [[gnu::vector_size(32)]] = std::int32_t;

/// `sample * volume / wholeVolume`, rounded toward zero as SDL mixes a sound over silence, eight samples at a time: at
/// rest this is most of what the card asks for.
void atVolume(const std::int16_t* from, std::int16_t* to, int count, int volume) {
    constexpr int shift = 7;
    static_assert(wholeVolume == 1 << shift);
    int sample = 0;
    for (; sample + 8 <= count; sample += 8) {
        Samples8 piece;
        std::memcpy(&piece, from + sample, sizeof piece);
        Wide8 scaled = __builtin_convertvector(piece, Wide8) * volume;
        scaled = (scaled + ((scaled >> 31) & (wholeVolume - 1))) >> shift;
        piece = __builtin_convertvector(scaled, Samples8);
        std::memcpy(to + sample, &piece, sizeof piece);
    }
    for (; sample < count; ++sample)
        to[sample] = static_cast<std::int16_t>(from[sample] * volume / wholeVolume);
}

} // namespace

std::unique_ptr<DecodedTune> DecodedTune::open(std::string file, int passes, int volume, std::int64_t startFrame) {
    auto source = VorbisReader::open(std::move(file));
    if (!source || startFrame < 0 || startFrame >= source->mostFrames())
        return nullptr;
    std::unique_ptr<DecodedTune> tune(new DecodedTune(std::move(source), passes, volume, startFrame));
    if (tune->decodeSome(startFrame + framesAhead))
        tune->decoder_ = std::jthread([tune = tune.get()](const std::stop_token& stop) { tune->decode(stop); });
    return tune;
}

DecodedTune::DecodedTune(std::unique_ptr<VorbisReader> source, int passes, int volume, std::int64_t startFrame)
    : source_(std::move(source)), samples_(static_cast<std::size_t>(source_->mostFrames() * channels)),
      position_(startFrame), passesLeft_(passes == 0 ? 1 : passes), volume_(volume) {}

DecodedTune::~DecodedTune() = default;

void DecodedTune::decode(const std::stop_token& stop) {
    // Behind the game's own thread on a machine with few cores; it still keeps far ahead of the card.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), backgroundNiceness);
    while (!stop.stop_requested() && decodeSome(framesAPiece)) {
    }
}

bool DecodedTune::decodeSome(std::int64_t frames) {
    const std::lock_guard lock(decoding_);
    if (!source_)
        return false;
    std::int64_t ready = ready_.load(std::memory_order_relaxed);
    const std::int64_t until = std::min(ready + frames, static_cast<std::int64_t>(samples_.size() / channels));
    while (ready < until) {
        const std::int64_t given = source_->read(samples_.data() + ready * channels, until - ready);
        // The end, or a fault: the tune is as long as what was decoded.
        if (given == 0)
            break;
        ready += given;
        ready_.store(ready, std::memory_order_release);
    }
    const bool more = ready == until && until < static_cast<std::int64_t>(samples_.size() / channels);
    if (!more) {
        complete_.store(true, std::memory_order_release);
        source_.reset();
    }
    return more;
}

void DecodedTune::mixInto(std::int16_t* out, int frames) {
    while (frames > 0 && passesLeft_ != 0) {
        const bool complete = complete_.load(std::memory_order_acquire);
        const std::int64_t ready = ready_.load(std::memory_order_acquire);
        if (complete && position_ >= ready) {
            position_ = 0;
            // A tune of no length would come round for ever.
            passesLeft_ = ready == 0 ? 0 : passesLeft_ - (passesLeft_ > 0 ? 1 : 0);
            continue;
        }
        // A card that overtakes the decoder, on a machine with every core busy, decodes what it needs itself.
        if (!complete && ready - position_ < frames) {
            decodeSome(frames - (ready - position_));
            continue;
        }
        const auto given = static_cast<int>(std::min<std::int64_t>(frames, ready - position_));
        const std::int16_t* from = samples_.data() + position_ * channels;
        atVolume(from, out, given * channels, volume_);
        out += given * channels;
        frames -= given;
        position_ += given;
    }
    if (passesLeft_ == 0)
        playing_.store(false, std::memory_order_relaxed);
}

} // namespace tw

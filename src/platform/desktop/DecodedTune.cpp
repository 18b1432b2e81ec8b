#include "platform/desktop/DecodedTune.h"

#include <sys/resource.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace tw {
namespace {

/// What the mixer's volume means: 128 is whole.
constexpr int wholeVolume = 128;
/// Decoded before the tune is handed to the card, so that its first pass starts at once.
constexpr std::int64_t framesAhead = 8192;
constexpr std::int64_t framesAPiece = 4096;
constexpr int backgroundNiceness = 10;

using Samples8 [[gnu::vector_size(16)]] = std::int16_t;
using Wide8 [[gnu::vector_size(32)]] = std::int32_t;

/// `sample * volume / wholeVolume`, rounded toward zero as the mixer does, eight samples at a time: at rest this is
/// most of what the card asks for.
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

/// The file's bytes, read by the decoder as a file.
struct Reader {
    const std::string bytes;
    std::size_t at = 0;

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* self) {
        auto& reader = *static_cast<Reader*>(self);
        const std::size_t wanted = size * count;
        const std::size_t given = std::min(wanted, reader.bytes.size() - reader.at);
        std::memcpy(to, reader.bytes.data() + reader.at, given);
        reader.at += given;
        return size == 0 ? 0 : given / size;
    }

    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& reader = *static_cast<Reader*>(self);
        const auto base = whence == SEEK_SET   ? 0
                          : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at)
                                               : static_cast<ogg_int64_t>(reader.bytes.size());
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > static_cast<ogg_int64_t>(reader.bytes.size()))
            return -1;
        reader.at = static_cast<std::size_t>(to);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<Reader*>(self)->at); }
};

} // namespace

struct DecodedTune::Source {
    explicit Source(std::string bytes) : reader{std::move(bytes)} {}
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (isOpen)
            ov_clear(&file);
    }

    Reader reader;
    OggVorbis_File file = {};
    bool isOpen = false;
};

std::unique_ptr<DecodedTune> DecodedTune::open(std::string file, int passes, int volume) {
    auto source = std::make_unique<Source>(std::move(file));
    const ov_callbacks callbacks{
        .read_func = &Reader::read, .seek_func = &Reader::seek, .close_func = nullptr, .tell_func = &Reader::tell};
    source->isOpen = ov_open_callbacks(&source->reader, &source->file, nullptr, 0, callbacks) == 0;
    if (!source->isOpen || ov_streams(&source->file) != 1)
        return nullptr;
    const vorbis_info* info = ov_info(&source->file, 0);
    const ogg_int64_t frames = ov_pcm_total(&source->file, 0);
    if (info == nullptr || info->rate != rate || info->channels != channels || frames <= 0)
        return nullptr;
    std::unique_ptr<DecodedTune> tune(new DecodedTune(std::move(source), frames, passes, volume));
    if (tune->decodeSome(framesAhead))
        tune->decoder_ = std::jthread([tune = tune.get()](const std::stop_token& stop) { tune->decode(stop); });
    return tune;
}

DecodedTune::DecodedTune(std::unique_ptr<Source> source, std::int64_t frames, int passes, int volume)
    : source_(std::move(source)), samples_(static_cast<std::size_t>(frames * channels)),
      passesLeft_(passes == 0 ? 1 : passes), volume_(volume) {}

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
        int section = 0;
        const auto wanted = static_cast<int>((until - ready) * channels * sizeof(std::int16_t));
        const long bytes = ov_read(&source_->file, reinterpret_cast<char*>(samples_.data() + ready * channels), wanted,
                                   0, sizeof(std::int16_t), 1, &section);
        // The end, or a fault: the tune is as long as what was decoded.
        if (bytes <= 0)
            break;
        ready += bytes / static_cast<long>(channels * sizeof(std::int16_t));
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
        // A card that overtakes the decoder, on a machine with every core busy, decodes what it needs itself, as the
        // mixer's own player does.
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

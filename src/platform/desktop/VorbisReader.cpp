/*
 * Decodes Ogg Vorbis files held in memory into interleaved 16-bit samples at the mixer's rate and
 * channel count. VorbisReader::open lets vorbisfile read the bytes through the callbacks in
 * Reader, and sets up an SDL converter only if the file's form differs from the mixer's. Reading
 * then either decodes straight into the caller's buffer or drains the converter, feeding it piece
 * by piece whenever it runs dry. decodeVorbis repeats such reads until the whole sound is there.
 */
#include "platform/desktop/VorbisReader.h"

#include "platform/desktop/Mixer.h"
#include "platform/desktop/Owned.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace tw {
namespace {

// A frame is one sample for each channel, so with two channels it takes 4 bytes.
constexpr int frameBytes = Mixer::channels * static_cast<int>(sizeof(std::int16_t));
constexpr int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
/// Enough for what a file at another rate may give beyond its length at the card's.
constexpr std::int64_t resamplingSlack = Mixer::rate / 10;

/// The file's bytes, read by the decoder as a file.
struct Reader {
    const std::string bytes;
    std::size_t at = 0;

    // Works like fread: it returns whole items, fewer near the end and 0 at it. The position never
    // passes the end, as seek refuses to go there, so the subtraction can't wrap around.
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
        // The very end is a valid target, which lets the decoder find the length by seeking there
        // and asking for the position. A refused seek leaves the position as it was.
        if (to < 0 || to > static_cast<ogg_int64_t>(reader.bytes.size()))
            return -1;
        reader.at = static_cast<std::size_t>(to);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<Reader*>(self)->at); }
};

} // namespace

// Holds all that a decoder needs. Vorbisfile keeps a pointer to the reader inside, so a File must
// stay at its address: it can't be copied and lives behind a unique_ptr. The destructor closes the
// decoder while the reader still exists.
struct VorbisReader::File {
    explicit File(std::string bytes) : reader{std::move(bytes)} {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (isOpen)
            ov_clear(&file);
    }

    /// Decodes a piece into the converter, or tells it that the file has ended.
    bool convertMore() {
        if (flushed)
            return false;
        int section = 0;
        const long bytes = ov_read(&file, piece.data(), static_cast<int>(piece.size()), bigEndian, 2, 1, &section);
        if (bytes > 0 && SDL_AudioStreamPut(converter.get(), piece.data(), static_cast<int>(bytes)) == 0)
            return true;
        // The end, or a fault: the sound is as long as what was decoded.
        SDL_AudioStreamFlush(converter.get());
        // Flushing may release samples that the converter held back, so this call still returns
        // true and the caller asks it once more. Only the next call reports the end.
        flushed = true;
        return true;
    }

    Reader reader;
    OggVorbis_File file = {};
    bool isOpen = false;
    /// Null when the file is in the card's form already.
    Owned<SDL_AudioStream, SDL_FreeAudioStream> converter = {};
    std::vector<char> piece = std::vector<char>(4096);
    bool flushed = false;
};

std::unique_ptr<VorbisReader> VorbisReader::open(std::string bytes) {
    auto file = std::make_unique<File>(std::move(bytes));
    const ov_callbacks callbacks{
        .read_func = &Reader::read, .seek_func = &Reader::seek, .close_func = nullptr, .tell_func = &Reader::tell};
    // Noted before the other checks, so that each early return below has the destructor close the
    // decoder.
    file->isOpen = ov_open_callbacks(&file->reader, &file->file, nullptr, 0, callbacks) == 0;
    // A file of several chained streams could change its rate or channels midway, while the
    // converter is set up for the first stream's form alone.
    if (!file->isOpen || ov_streams(&file->file) != 1)
        return nullptr;
    const vorbis_info* info = ov_info(&file->file, 0);
    const ogg_int64_t frames = ov_pcm_total(&file->file, 0);
    // These limits also let the rate fit an int and the channels a Uint8 in the casts below. A
    // negative length is vorbisfile's error code.
    if (info == nullptr || info->rate <= 0 || info->rate > INT_MAX || info->channels <= 0 || info->channels > 8 ||
        frames < 0)
        return nullptr;
    std::int64_t mostFrames = frames;
    if (info->rate != Mixer::rate || info->channels != Mixer::channels) {
        file->converter.reset(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                 static_cast<int>(info->rate), AUDIO_S16SYS, Mixer::channels,
                                                 Mixer::rate));
        if (!file->converter)
            return nullptr;
        if (info->rate != Mixer::rate)
            mostFrames = frames * Mixer::rate / info->rate + resamplingSlack;
    }
    std::unique_ptr<VorbisReader> reader(new VorbisReader(std::move(file)));
    reader->mostFrames_ = mostFrames;
    return reader;
}

VorbisReader::VorbisReader(std::unique_ptr<File> file) : file_(std::move(file)) {}

VorbisReader::~VorbisReader() = default;

// May give fewer frames than asked for, so callers repeat it; 0 means the end or a fault.
std::int64_t VorbisReader::read(std::int16_t* to, std::int64_t frames) {
    // Limits the request to whole frames whose bytes fit an int, as both libraries count in int.
    const auto wanted = static_cast<int>(std::min<std::int64_t>(frames, INT_MAX / frameBytes) * frameBytes);
    if (!file_->converter) {
        int section = 0;
        const long bytes = ov_read(&file_->file, reinterpret_cast<char*>(to), wanted, bigEndian, 2, 1, &section);
        return bytes > 0 ? bytes / frameBytes : 0;
    }
    while (true) {
        // Zero means that the converter has nothing ready yet, a negative number that it failed.
        const int given = SDL_AudioStreamGet(file_->converter.get(), to, wanted);
        if (given != 0)
            return given > 0 ? given / frameBytes : 0;
        if (!file_->convertMore())
            return 0;
    }
}

std::optional<std::vector<std::int16_t>> decodeVorbis(std::string bytes) {
    const auto reader = VorbisReader::open(std::move(bytes));
    if (!reader)
        return std::nullopt;
    // Makes room for the most that can come and cuts it to what did come. Each read asks for no
    // more than the room left, so the buffer can't overflow.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(reader->mostFrames() * Mixer::channels));
    std::int64_t frames = 0;
    while (frames < reader->mostFrames()) {
        const std::int64_t given =
            reader->read(samples.data() + frames * Mixer::channels, reader->mostFrames() - frames);
        if (given == 0)
            break;
        frames += given;
    }
    // A file that opens but yields no sound counts as undecodable.
    if (frames == 0)
        return std::nullopt;
    samples.resize(static_cast<std::size_t>(frames * Mixer::channels));
    return samples;
}

} // namespace tw

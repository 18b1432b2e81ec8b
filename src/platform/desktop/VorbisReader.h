#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

/// A Vorbis file held in memory, decoded in the card's form (`Mixer`). SDL converts one of another rate or channels,
/// as it converts for a card.
class VorbisReader {
public:
    /// Null unless the bytes hold a single Vorbis stream.
    static std::unique_ptr<VorbisReader> open(std::string bytes);

    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    /// No fewer than the frames that the whole file gives; as many when it needs no new rate.
    std::int64_t mostFrames() const { return mostFrames_; }
    /// Writes up to `frames` frames, and tells how many; 0 at the end, or at a fault.
    std::int64_t read(std::int16_t* to, std::int64_t frames);

private:
    struct File;

    explicit VorbisReader(std::unique_ptr<File> file);

    std::unique_ptr<File> file_;
    std::int64_t mostFrames_ = 0;
};

/// The whole of a Vorbis file in the card's form, or nothing if it holds no sound that can be decoded.
std::optional<std::vector<std::int16_t>> decodeVorbis(std::string bytes);

} // namespace tw

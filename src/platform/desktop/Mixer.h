#pragma once

#include <cstdint>
#include <vector>

namespace tw {

class DecodedTune;

/// SDL's sound card, which mixes a tune and a few voices, each playing one decoded sound. SDL wakes its thread once a
/// buffer; between sounds that is all the work there is.
class Mixer {
public:
    /// The form in which the card plays, and in which every sound is decoded: 16 bits a sample, in the machine's order.
    static constexpr int rate = 44'100;
    static constexpr int channels = 2;
    /// A volume of 128 leaves a sample as it is; one of 64 halves it.
    static constexpr int wholeVolume = 128;

    /// Samples in the card's form, and the volume at which every voice plays them.
    struct Sound {
        std::vector<std::int16_t> samples;
        int volume = wholeVolume;
    };

    /// Opens the card; SDL's audio subsystem must be running.
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool isOpen() const { return device_ != 0; }
    /// Stops the card, after which nothing that it played is read again.
    void close();

    /// How many sounds may play at once; voices beyond the count fall silent.
    void setVoices(int count);
    /// Plays a sound from its beginning on the first free voice, and `repeats` more times (without end if negative).
    /// Gives the voice, or -1 if every voice is busy.
    int play(Sound& sound, int volume, int repeats);
    /// Whether this voice is still playing this sound.
    bool isPlaying(int voice, const Sound& sound) const;
    /// Lowers the voice's volume to nothing over `ms`, as the card's thread finds it at each buffer, then stops it.
    void fadeOut(int voice, int ms);
    /// Stops every voice that plays this sound, so that it may go.
    void silence(const Sound& sound);
    /// The tune that lies beneath the voices, or none; it is mixed first.
    void setTune(DecodedTune* tune);

private:
    struct Voice {
        /// The sound last played, which stays once it ends.
        const Sound* sound = nullptr;
        std::int64_t at = 0;
        /// Frames left in this pass; the voice is free at 0.
        std::int64_t left = 0;
        int repeats = 0;
        /// Lowered while fading; the whole volume again once it stops.
        int volume = wholeVolume;
        bool fading = false;
        int fadeFrom = 0;
        std::uint32_t fadeStart = 0;
        std::uint32_t fadeLength = 0;

        void stop();
    };

    static void mix(void* self, std::uint8_t* stream, int bytes);
    void mixInto(std::int16_t* out, int frames);

    std::uint32_t device_ = 0;
    /// Read by the card's thread, and changed only under the device's lock.
    std::vector<Voice> voices_;
    DecodedTune* tune_ = nullptr;
};

} // namespace tw

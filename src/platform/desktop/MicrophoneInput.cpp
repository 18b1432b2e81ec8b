#include "platform/desktop/MicrophoneInput.h"

#include "platform/desktop/QuietAlsa.h"
#include "platform/desktop/SdlSubsystem.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace tw {
namespace {

constexpr int sampleRate = 44'100;
constexpr int batchesPerSecond = 20;
constexpr int deviceBufferSamples = 1024;
/// After a stall, older sound than this is dropped rather than counted in a rush.
constexpr std::size_t maxBatchesBehind = 10;

using Batch = std::array<std::int16_t, sampleRate / batchesPerSecond>;

} // namespace

double activityLevel(std::span<const std::int16_t> samples) {
    // Levels 0 to 100 span this many decibels below full scale, which puts 41 at -26 dB: above a room with the game's
    // music playing, below a child's breath on the microphone.
    constexpr double rangeDecibels = 44;
    constexpr double fullScale = 32'768;
    if (samples.empty())
        return 0;
    const auto count = static_cast<double>(samples.size());
    const double offset = std::accumulate(samples.begin(), samples.end(), 0.0) / count; // Cheap inputs have one.
    double power = 0;
    for (const std::int16_t sample : samples)
        power += (sample - offset) * (sample - offset) / count;
    const double decibels = 10 * std::log10(std::max(power, 1.0) / (fullScale * fullScale));
    return std::round(100 * std::clamp(1 + decibels / rangeDecibels, 0.0, 1.0));
}

struct MicrophoneInput::Capture {
    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    /// 0 when the device would not open.
    SDL_AudioDeviceID device = 0;

    ~Capture() {
        if (device != 0)
            SDL_CloseAudioDevice(device);
    }
};

MicrophoneInput::MicrophoneInput(Microphone& microphone, Log& log) : microphone_(microphone), log_(log) {}

MicrophoneInput::~MicrophoneInput() = default;

bool MicrophoneInput::isOpen() const {
    return capture_ && capture_->device != 0;
}

void MicrophoneInput::open() {
    quietenAlsa();
    capture_ = std::make_unique<Capture>();
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = deviceBufferSamples;
    if (capture_->subsystem.isRunning())
        capture_->device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (isOpen())
        SDL_PauseAudioDevice(capture_->device, 0);
    else if (!std::exchange(warned_, true))
        log_.warning(std::string("no microphone (") + SDL_GetError() + "); the cooling step can be skipped");
}

void MicrophoneInput::deliverSamples() {
    if (!microphone_.hasListeners()) {
        capture_.reset();
        return;
    }
    if (!capture_)
        open();
    if (!isOpen())
        return;
    Batch batch;
    while (const std::size_t waiting = SDL_GetQueuedAudioSize(capture_->device) / sizeof batch) {
        SDL_DequeueAudio(capture_->device, batch.data(), sizeof batch);
        if (waiting <= maxBatchesBehind)
            microphone_.deliver(activityLevel(batch));
    }
}

} // namespace tw

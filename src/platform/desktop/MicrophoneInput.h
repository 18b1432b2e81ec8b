#pragma once

#include "platform/Sensors.h"

#include <cstdint>
#include <memory>
#include <span>

namespace tw {

/// The activity level of a batch of samples, from 0 to 100. A quiet room stays near 0, and a blow passes 41.
double activityLevel(std::span<const std::int16_t> samples);

/// Feeds the game's microphone from the default capture device, which is open only while someone listens.
class MicrophoneInput {
public:
    MicrophoneInput(Microphone& microphone, Log& log);
    ~MicrophoneInput();

    /// Opens or closes the device as needed, and delivers the batches that are complete. Call it between frames.
    void deliverSamples();

    bool isOpen() const;

private:
    struct Capture;

    void open();

    Microphone& microphone_;
    Log& log_;
    std::unique_ptr<Capture> capture_;
    bool warned_ = false;
};

} // namespace tw

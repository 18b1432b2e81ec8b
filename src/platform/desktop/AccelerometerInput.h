#pragma once

#include "platform/Sensors.h"
#include "platform/desktop/SdlSubsystem.h"

namespace tw {

/// Feeds the game's accelerometer from SDL's, and marks it unsupported where the machine has none.
class AccelerometerInput {
public:
    explicit AccelerometerInput(Accelerometer& accelerometer);
    ~AccelerometerInput();

    /// Opens or closes the sensor as needed, and delivers its latest reading. Call it between frames.
    void deliverSamples();

private:
    struct OpenSensor;

    Accelerometer& accelerometer_;
    SdlSubsystem subsystem_;
    int index_ = -1;
    std::unique_ptr<OpenSensor> open_;
};

} // namespace tw

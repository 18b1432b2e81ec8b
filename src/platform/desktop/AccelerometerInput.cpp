/*
 * Picks the first accelerometer that SDL lists, then polls it between frames for as long as the
 * game listens. With no listeners the sensor is closed, and it is opened again on the first call
 * after one returns.
 */
#include "platform/desktop/AccelerometerInput.h"

#include "platform/desktop/Owned.h"

#include <SDL.h>

#include <array>

namespace tw {

struct AccelerometerInput::OpenSensor {
    Owned<SDL_Sensor, SDL_SensorClose> sensor;

    explicit OpenSensor(int index) : sensor(SDL_SensorOpen(index)) {}
};

AccelerometerInput::AccelerometerInput(Accelerometer& accelerometer)
    : accelerometer_(accelerometer), subsystem_(SDL_INIT_SENSOR) {
    for (int index = 0; index_ < 0 && index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            index_ = index;
    }
    accelerometer_.setSupported(index_ >= 0);
}

// Defined here because deleting `open_` needs `OpenSensor` to be complete.
AccelerometerInput::~AccelerometerInput() = default;

void AccelerometerInput::deliverSamples() {
    if (index_ < 0 || !accelerometer_.hasListeners()) {
        open_.reset();
        return;
    }
    if (!open_) {
        open_ = std::make_unique<OpenSensor>(index_);
        return; // Its first reading comes with the next events.
    }
    // SDL reports metres per second squared, so a device at rest delivers a length of about 1.
    constexpr double g = SDL_STANDARD_GRAVITY;
    std::array<float, 3> reading{};
    if (SDL_SensorGetData(open_->sensor.get(), reading.data(), reading.size()) == 0)
        accelerometer_.deliver({reading[0] / g, reading[1] / g, reading[2] / g});
}

} // namespace tw

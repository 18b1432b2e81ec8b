#pragma once

#include "platform/Broadcast.h"

namespace tw {

/// A source of samples, which the host delivers between frames. The hardware is open only while someone listens.
template <class Sample>
class Sensor : public Broadcast<Sample> {
public:
    explicit Sensor(Log& log, bool supported = true) : Broadcast<Sample>(log), supported_(supported) {}

    bool isSupported() const { return supported_; }
    void setSupported(bool supported) { supported_ = supported; }

private:
    bool supported_;
};

/// One reading of the accelerometer, in units of g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

using Accelerometer = Sensor<Acceleration>;

/// Gives the activity level (0 to 100) of each batch of samples, about 20 times a second. Nothing is kept or played.
using Microphone = Sensor<double>;

} // namespace tw

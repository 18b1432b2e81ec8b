#pragma once

#include "platform/Sensors.h"

namespace tw {

class Artwork;
class Root;
class Stage;

/// All that a step is made with. Everything in it outlives the step, which may keep a copy.
struct StepContext {
    Stage& stage;
    Root& root;
    Artwork& artwork;
    Accelerometer& accelerometer;
    Microphone& microphone;
};

} // namespace tw

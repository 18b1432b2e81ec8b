#pragma once

#include "platform/Audio.h"
#include "platform/BackgroundWork.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/ImageCodec.h"
#include "platform/LetterCase.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/Reachability.h"
#include "platform/Sensors.h"
#include "platform/Stores.h"

namespace tw {

/// Everything the game asks of a device. The host owns the parts, and they outlive the application.
struct Platform {
    Log& log;
    const DeviceInfo& device;
    Process& process;
    Files& files;
    Stores& stores;
    Audio& audio;
    Accelerometer& accelerometer;
    Microphone& microphone;
    Http& http;
    Reachability& reachability;
    Links& links;
    const ImageCodec& images;
    /// Decodes pictures off the game's thread; the host delivers what it has done between frames.
    BackgroundWork& background;
    const LetterCase& letterCase;
};

} // namespace tw

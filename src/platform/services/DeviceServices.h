#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/AdvertisingId.h"
#include "platform/services/AppGroupDefaults.h"
#include "platform/services/ApplicationService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/NativeContext.h"
#include "platform/services/PushService.h"
#include "platform/services/Rater.h"

namespace tw {

/// The services that a phone has and a desktop lacks. A port implements them; here they are stand-ins.
struct DeviceServices {
    AdNetwork& ads;
    ConsentForm& consentForm;
    AdvertisingId& advertisingId;
    PushService& push;
    Rater& rater;
    AppGroupDefaults& appGroup;
    ApplicationService& application;
    /// Opens an extension's native side by its id, or answers null. Left empty where there are no native extensions.
    std::function<std::unique_ptr<NativeContext>(const std::string& id)> createNativeContext{};
};

} // namespace tw

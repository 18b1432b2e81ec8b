/*
 * Starts the shared key-value store once, and marks it enabled only when the set-up calls back on
 * an Apple device.
 */
#include "crosspromo/AppGroup.h"

#include "platform/Platform.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ServiceSettings.h"

#include <utility>

namespace tw {

bool isApple(const DeviceInfo& device) {
    return device.manufacturer.find("Mac") != std::string::npos || device.manufacturer.find("iOS") != std::string::npos;
}

AppGroup::AppGroup(const ServiceContext& context) : context_(context), defaults_(context.device.appGroup) {}

void AppGroup::init() {
    if (std::exchange(started_, true))
        return;
    // enabled_ is set in the callback rather than here, so isEnabled stays false if the set-up
    // never calls back.
    defaults_.setUp({.code = context_.settings.appGroupCode, .group = GROUP_IDENTIFIER, .sharing = "contentProvider"},
                    [this] { enabled_ = isApple(context_.platform.device); });
}

} // namespace tw

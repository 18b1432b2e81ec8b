#pragma once

#include "platform/DeviceInfo.h"
#include "platform/Url.h"

namespace tw {

/// What the consent server is told about the game and the device.
class PlatformPrivacy {
public:
    explicit PlatformPrivacy(const DeviceInfo& device) : device_(device) {}

    /// The platform code, such as "LNX" or "IOS".
    std::string platformOS() const { return device_.runtimeVersion.substr(0, 3); }
    std::string applicationID() const { return device_.applicationId.empty() ? "none" : device_.applicationId; }

    std::string query() const {
        return "application_id=" + percentEncode(applicationID()) + "&os=" + percentEncode(platformOS());
    }

private:
    const DeviceInfo& device_;
};

} // namespace tw

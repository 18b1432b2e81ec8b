#pragma once

#include "platform/services/AppGroupDefaults.h"
#include "root/ServiceContext.h"

namespace tw {

struct DeviceInfo;

bool isApple(const DeviceInfo& device);

/// The key-value store that the maker's apps share on Apple platforms; elsewhere it is never enabled.
class AppGroup {
public:
    static constexpr auto GROUP_IDENTIFIER = "group.tarvolin";

    explicit AppGroup(const ServiceContext& context);

    /// Sets the service up; later calls do nothing.
    void init();
    bool isEnabled() const { return enabled_; }

    std::optional<std::string> getKeyValue(const std::string& key) const { return defaults_.value(key); }
    bool setKeyValue(const std::string& key, const std::string& value) { return defaults_.setValue(key, value); }

private:
    ServiceContext context_;
    AppGroupDefaults& defaults_;
    bool started_ = false;
    bool enabled_ = false;
};

} // namespace tw

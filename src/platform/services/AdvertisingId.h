#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tw {

enum class TrackingStatus { NotDetermined, Authorised, Denied, Restricted };

/// The device's advertising identifier and the system's tracking prompt.
class AdvertisingId {
public:
    struct Identifier {
        std::optional<std::string> id{};
        bool limitAdTracking = true;
    };

    virtual ~AdvertisingId() = default;

    virtual bool isSupported() const = 0;
    virtual TrackingStatus trackingStatus() const = 0;
    /// Shows the system's prompt, which must always be answered.
    virtual void requestAuthorisation(std::function<void(TrackingStatus)> answer) = 0;
    virtual void requestIdentifier(std::function<void(const Identifier&)> answer) = 0;
};

} // namespace tw

#pragma once

#include <functional>
#include <string>

namespace tw {

enum class PushAuthorisation { Authorised, NotDetermined, ShouldExplain, Denied, Other };
enum class PushRegistration { Registering, Succeeded, IdChanged, Failed, Error };
enum class PushDelivery { Arrived, Selected, Action, GroupSelected };

/// Push notifications. Each `on...` call replaces the listener given before.
class PushService {
public:
    struct Setup {
        std::string provider{};
        bool showWhileActive = true;
        /// Nothing is registered before `grantUserConsent`.
        bool requiresUserConsent = false;
    };

    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    virtual void setUp(const Setup& setup) = 0;
    virtual void grantUserConsent() = 0;

    virtual PushAuthorisation authorisation() const = 0;
    /// Shows the system's prompt; the answer comes as a change of authorisation.
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;

    virtual void onAuthorisationChanged(std::function<void()> listener) = 0;
    virtual void onRegistration(std::function<void(PushRegistration)> listener) = 0;
    virtual void onNotification(std::function<void(PushDelivery, const std::string& jsonPayload)> listener) = 0;
};

} // namespace tw

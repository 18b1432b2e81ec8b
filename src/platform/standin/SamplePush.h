/*
 * Handles two independent matters: the permission, which the player answers in a prompt and
 * changed_ reports, and the registration, which mayRegister_ decides and registered_ reports. A
 * registration that runs before either setUp() or a grant fails.
 */
#pragma once

#include "platform/services/PushService.h"
#include "platform/standin/StandIn.h"

namespace tw {

/// Stands in for push notifications: it asks for the permission once and registers, and no notification ever comes.
class SamplePush : public PushService, private StandIn {
public:
    explicit SamplePush(const StandInContext& given) : StandIn(given) {}

    bool isSupported() const override { return context.switchedOn; }
    // This overwrites an earlier grant, so grantUserConsent() has to follow setUp().
    void setUp(const Setup& setup) override { mayRegister_ = !setup.requiresUserConsent; }
    void grantUserConsent() override { mayRegister_ = true; }

    PushAuthorisation authorisation() const override;
    void requestAuthorisation() override;
    void registerDevice() override;

    void onAuthorisationChanged(std::function<void()> listener) override { changed_ = std::move(listener); }
    void onRegistration(std::function<void(PushRegistration)> listener) override { registered_ = std::move(listener); }
    void onNotification(std::function<void(PushDelivery, const std::string&)> /*listener*/) override {}

private:
    bool mayRegister_ = false;
    // Both listeners start as functions that do nothing, so a report may come before anyone
    // listens.
    Callback changed_ = [] {};
    std::function<void(PushRegistration)> registered_ = [](PushRegistration) {};
};

} // namespace tw

#include "platform/standin/SampleIdentity.h"

#include <random>

namespace tw {

TrackingStatus SampleAdvertisingId::trackingStatus() const {
    return context.switchedOn ? TrackingStatus::Authorised : TrackingStatus::Denied;
}

void SampleAdvertisingId::requestAuthorisation(std::function<void(TrackingStatus)> answer) {
    soon([this, answer = std::move(answer)] { answer(trackingStatus()); });
}

void SampleAdvertisingId::requestIdentifier(std::function<void(const Identifier&)> answer) {
    soon([this, answer = std::move(answer)] {
        answer(context.switchedOn ? Identifier{.id = "sample-advertising-id", .limitAdTracking = false} : Identifier{});
    });
}

void SampleAppGroup::setUp(const Setup& setup, std::function<void()> onInitialised) {
    group_ = setup.group;
    // Switched off, the callback never comes.
    if (context.switchedOn)
        soon(std::move(onInitialised));
}

std::optional<std::string> SampleAppGroup::value(const std::string& key) const {
    // The group's name keeps its keys apart from the store's other entries: group "g" and key "k"
    // give "g/k".
    return memory().text(group_ + '/' + key);
}

bool SampleAppGroup::setValue(const std::string& key, const std::string& value) {
    if (context.switchedOn)
        remember(group_ + '/' + key, value);
    return context.switchedOn;
}

std::string DesktopApplication::uniqueDeviceId(bool mayKeep) const {
    constexpr auto key = "deviceId";
    constexpr std::string_view digits = "0123456789abcdef";
    if (const auto kept = memory().text(key))
        return *kept;
    // Drawn once per launch, so an id first asked for without the right to keep it is the same one
    // that is stored when the right comes.
    if (unkept_.empty()) {
        std::random_device dice; // not the stage's, which gives every machine the same numbers
        unkept_.assign(16, '0');
        for (char& digit : unkept_)
            digit = digits[dice() % digits.size()];
    }
    if (mayKeep)
        remember(key, unkept_);
    return unkept_;
}

} // namespace tw

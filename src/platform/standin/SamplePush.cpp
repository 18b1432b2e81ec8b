#include "platform/standin/SamplePush.h"

#include "platform/standin/SystemSheet.h"

namespace tw {
namespace {

constexpr auto allowedKey = "pushAllowed";

} // namespace

PushAuthorisation SamplePush::authorisation() const {
    if (!memory().contains(allowedKey))
        return PushAuthorisation::NotDetermined;
    return recall(allowedKey) == 1 ? PushAuthorisation::Authorised : PushAuthorisation::Denied;
}

void SamplePush::requestAuthorisation() {
    const auto answerWith = [this](int allowed) {
        return [this, allowed] {
            // Stored first, so that a listener calling authorisation() gets the new answer.
            remember(allowedKey, allowed);
            changed_();
        };
    };
    SamplePrompt{.title = "Notifications",
                 .message = "Here a phone would ask whether the game may send you notifications.",
                 .answers = {{"Allow", answerWith(1)}, {"Don't allow", answerWith(0)}}}
        .show(stage(), context.artwork);
}

void SamplePush::registerDevice() {
    soon([this] {
        registered_(PushRegistration::Registering);
        // mayRegister_ is read when this runs, so consent granted after registerDevice() returned,
        // but before this, still counts.
        registered_(mayRegister_ ? PushRegistration::Succeeded : PushRegistration::Failed);
    });
}

} // namespace tw

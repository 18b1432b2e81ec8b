#include "platform/standin/SampleConsentForm.h"

#include "platform/standin/SystemSheet.h"

namespace tw {
namespace {

constexpr auto consentKey = "IABTCF_PublisherConsent";
constexpr auto interestKey = "IABTCF_PublisherLegitimateInterests";

} // namespace

void SampleConsentForm::requestUpdate(bool underAgeOfConsent, Answer answer) {
    underAge_ = underAgeOfConsent;
    loadForm(std::move(answer));
}

void SampleConsentForm::loadForm(Answer answer) {
    soon([this, answer = std::move(answer)] {
        if (context.switchedOn && context.platform.reachability.isReachable())
            answer({});
        else
            answer({.succeeded = false, .errorCode = 1, .errorMessage = "The consent form cannot be reached"});
    });
}

int SampleConsentForm::consentStatus() const {
    // Only the key's presence counts, so a refusal, too, gives statusObtained.
    return memory().contains(consentKey) ? statusObtained : statusRequired;
}

void SampleConsentForm::showForm(std::function<void()> onDismissed) {
    const auto answerWith = [this, &onDismissed](const std::string& purposes) {
        return [this, onDismissed, purposes] {
            // Both values are stored before the callback, because AdvertConsent reads them again
            // inside it.
            remember(consentKey, purposes);
            remember(interestKey, purposes);
            onDismissed();
        };
    };
    SamplePrompt{.title = "Consent form",
                 .message = "Here an ad network would ask whether ads may be chosen by your interests, and measured.",
                 .answers = {{"Agree", answerWith("1111111111")}, {"Refuse", answerWith("0000000000")}}}
        .show(stage(), context.artwork);
}

} // namespace tw

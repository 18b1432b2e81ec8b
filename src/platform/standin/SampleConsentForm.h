#pragma once

#include "platform/services/ConsentForm.h"
#include "platform/standin/StandIn.h"

namespace tw {

/// Stands in for the ad network's consent form: one question, whose answer grants all ten purposes or none.
class SampleConsentForm : public ConsentForm, private StandIn {
public:
    explicit SampleConsentForm(const StandInContext& given) : StandIn(given) {}

    void requestUpdate(bool underAgeOfConsent, Answer answer) override;
    /// Nobody under the age of consent is asked for it.
    bool isFormAvailable() const override { return context.switchedOn && !underAge_; }
    void loadForm(Answer answer) override;
    int consentStatus() const override;
    void showForm(std::function<void()> onDismissed) override;

private:
    bool underAge_ = false;
};

} // namespace tw

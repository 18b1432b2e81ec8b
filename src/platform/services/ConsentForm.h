#pragma once

#include <functional>
#include <string>

namespace tw {

/// The ad network's consent form. It leaves its result as IAB TCF values in the shared user defaults.
/// Every request must be answered, between frames: start-up waits for it without a time-out.
class ConsentForm {
public:
    /// The two statuses at which the game shows the form.
    static constexpr int statusRequired = 2;
    static constexpr int statusObtained = 3;

    /// The end of a request.
    struct Outcome {
        bool succeeded = true;
        int errorCode = 0;
        std::string errorMessage{};
    };
    using Answer = std::function<void(const Outcome&)>;

    virtual ~ConsentForm() = default;

    virtual void requestUpdate(bool underAgeOfConsent, Answer answer) = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(Answer answer) = 0;
    virtual int consentStatus() const = 0;
    virtual void showForm(std::function<void()> onDismissed) = 0;
};

} // namespace tw

#pragma once

#include "platform/Ticket.h"
#include "root/ServiceContext.h"
#include "stage/EventDispatcher.h"

namespace tw {

/// The privacy policy's text: fetched at every launch and cached. No screen shows it; the privacy button opens the
/// page in the browser.
class PrivacyText : public EventDispatcher {
public:
    static constexpr std::string_view TXT_PLEASE_CONNECT = "Please connect to Internet to read our Privacy Rules";

    PrivacyText(const ServiceContext& context, const std::string& pageAddress);

    /// The page's body as HTML, or `TXT_PLEASE_CONNECT`.
    const std::string& text() const { return text_; }

private:
    void getTextFromHtml();
    void efLoadingTextFromServer();

    ServiceContext context_;
    std::string address_;
    std::string text_{TXT_PLEASE_CONNECT};
    std::vector<Ticket> requests_;
    int framesWaited_ = 0;
    int repeats_ = 0;
};

} // namespace tw

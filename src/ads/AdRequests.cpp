/*
 * Writes the rating, the test devices and at most one new child tag to the network's configuration
 * before a load, and builds the matching request from the consent values.
 */
#include "ads/AdRequests.h"

#include "privacy/BootUp.h"

namespace tw {
namespace {

AdContentRating ratingNamed(std::string_view name) {
    using enum AdContentRating;
    return name == "G" ? G : name == "PG" ? PG : name == "T" ? T : name == "MA" ? MA : Unspecified;
}

} // namespace

AdRequest AdRequests::buildAdRequest() {
    if (const std::string rating = bootUp_.getContentRating(); !rating.empty())
        contentRating_ = ratingNamed(rating);
    AdConfiguration configuration = network_.configuration();
    configuration.maxContentRating = contentRating_;
    configuration.testDevices = testDevices_;

    AdRequest request;
    // Matters only when neither child rule applies. Without `isCoppaWR` and `isIBA`, a form that
    // decides leaves `nonPersonalised` false, and no form makes it true.
    const bool formDecides = bootUp_.isFundingChoice() && !bootUp_.isSkipFundingChoice();
    if (bootUp_.isCoppaEU())
        configuration.underAgeOfConsent = true;
    else if (bootUp_.isCoppa())
        configuration.childDirected = true;
    else
        request.nonPersonalised = bootUp_.isCoppaWR() || (!bootUp_.isIBA() && !formDecides);
    network_.setConfiguration(configuration);
    return request;
}

} // namespace tw

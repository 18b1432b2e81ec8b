#pragma once

#include "platform/services/DeviceServices.h"
#include "platform/standin/SampleAds.h"
#include "platform/standin/SampleConsentForm.h"
#include "platform/standin/SampleIdentity.h"
#include "platform/standin/SamplePush.h"
#include "platform/standin/SampleRater.h"

namespace tw {

/// A stand-in for each service that a phone has and this machine lacks. Unless they are switched on they report
/// "unsupported", which leaves every recipe open.
class StandIns {
public:
    StandIns(Stage& stage, Artwork& artwork, const Platform& platform, bool switchedOn)
        : context_{stage, artwork, platform, switchedOn} {}

    const DeviceServices& services() const { return services_; }

private:
    StandInContext context_;
    SampleAds ads_{context_};
    SampleConsentForm consentForm_{context_};
    SampleAdvertisingId advertisingId_{context_};
    SamplePush push_{context_};
    SampleRater rater_{context_};
    SampleAppGroup appGroup_{context_};
    DesktopApplication application_{context_};
    DeviceServices services_{ads_, consentForm_, advertisingId_, push_, rater_, appGroup_, application_};
};

} // namespace tw

// The settings that ship with the game. The build sets each macro from the CMake variable of the same name:
//     cmake --preset release -DTINYWHISK_CONSENT_SERVER=https://consent.example.org/
#include "platform/services/ServiceSettings.h"

#ifndef TINYWHISK_CONSENT_SERVER
// Each fallback in these guards holds only where the build has not defined the macro. A value from
// the build must expand to a quoted string, as it initialises a `std::string` below.
#define TINYWHISK_CONSENT_SERVER ""
#endif
#ifndef TINYWHISK_PROMO_SERVER
#define TINYWHISK_PROMO_SERVER ""
#endif
#ifndef TINYWHISK_GAME_KEY
#define TINYWHISK_GAME_KEY "7a1c5e0b9d3f4a68b2c4e6f8091a3b5d"
#endif
#ifndef TINYWHISK_APP_GROUP_CODE
#define TINYWHISK_APP_GROUP_CODE "20481280"
#endif
#ifndef TINYWHISK_INTERSTITIAL_UNIT
#define TINYWHISK_INTERSTITIAL_UNIT "sample/interstitial"
#endif
#ifndef TINYWHISK_REWARDED_UNIT
#define TINYWHISK_REWARDED_UNIT "sample/rewarded"
#endif

namespace tw {
namespace {

// The values fill `AdUnits` by position, so their order must follow its fields; a swap would still
// compile, since all are strings. For "android" the first is "test/android/banner".
AdUnits testUnits(const std::string& system) {
    const std::string start = "test/" + system + '/';
    return {start + "banner", start + "interstitial", start + "rewarded", start + "rewarded-interstitial"};
}

} // namespace

ServiceSettings ServiceSettings::shipped() {
    // Fields not named here, such as `appleUnits` and `sampleServices`, keep the defaults of the
    // struct. The named ones must stay in the order of their declaration.
    return {
        .consentServer = TINYWHISK_CONSENT_SERVER,
        .promoServer = TINYWHISK_PROMO_SERVER,
        .gameKey = TINYWHISK_GAME_KEY,
        .appGroupCode = TINYWHISK_APP_GROUP_CODE,
        .androidUnits = {.interstitial = TINYWHISK_INTERSTITIAL_UNIT, .rewarded = TINYWHISK_REWARDED_UNIT},
        .androidTestUnits = testUnits("android"),
        .appleTestUnits = testUnits("apple"),
        .testDevices = {"00000000000000000000000000000001", "00000000000000000000000000000002",
                        "00000000000000000000000000000003"},
    };
}

} // namespace tw

/*
 * Turns each return of the network into one reload of the ads and one callback, held back until
 * `ACTIVATE_ON` while the game is in the background.
 */
#include "ads/NetworkInfoState.h"

#include "ads/AdMobAsV3.h"
#include "platform/Reachability.h"

#include <utility>

namespace tw {

NetworkInfoState::NetworkInfoState(Reachability& reachability, AdMobAsV3& adMob, Callback hndNewWork)
    : Actor(adMob.stage()), reachability_(reachability), adMob_(adMob), hndNewWork_(std::move(hndNewWork)) {
    if (reachability.isSupported())
        changes_ = reachability.onChange([this](bool) { networkInfoChangeHandler(); });
}

bool NetworkInfoState::isConnected() const {
    return !reachability_.isSupported() || reachability_.isReachable();
}

void NetworkInfoState::networkInfoChangeHandler() {
    // An empty optional does not equal false, so the first notice never counts as a return. Down
    // then up does; up then up does not.
    const bool wasDown = std::exchange(previousNetworkState_, isConnected()) == false;
    if (!wasDown || !isConnected())
        return;
    if (adMob_.deactivateMode())
        adMob_.on(AdMobAsV3::ACTIVATE_ON, this, &NetworkInfoState::reload);
    else
        reload();
}

void NetworkInfoState::reload() {
    // Without this, each later activation would reload again.
    adMob_.off(AdMobAsV3::ACTIVATE_ON, this);
    adMob_.loadInterstitialAd();
    adMob_.rewardVideoLoadNewOne();
    hndNewWork_();
}

} // namespace tw

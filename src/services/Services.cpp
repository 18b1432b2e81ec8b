/*
 * Builds the launch's services and wires them together through hooks that the consent coordinator
 * calls back. The network watcher and the push client come later, the first from a hook and the
 * second from `startPush`, which needs the watcher.
 */
#include "services/Services.h"

#include "ads/NPushNotification.h"
#include "ads/NetworkInfoState.h"
#include "localisation/SharedDictionaries.h"
#include "platform/Platform.h"
#include "root/ServiceRoot.h"

namespace tw {

// The hooks reach `BootUp` before `adMob_` and `vanTrel_` exist. They capture only `this`, so none
// may run until all members are built.
Services::Services(const ServiceContext& context, SharedDictionaries& dictionaries)
    : context_(context), bootUp_(std::make_shared<BootUp>(context, startUpHooks())),
      adMob_(context, *bootUp_, dictionaries, {.rewardOverwriteByInterstitial = true}),
      vanTrel_(context, *bootUp_, dictionaries.client()) {
    context.root.clip().addChild(bootUp_);
}

// Defined here because the two `unique_ptr` members need their complete types to delete them.
Services::~Services() = default;

BootUp::Hooks Services::startUpHooks() {
    const auto watchNetwork = [this] {
        networkState_ = std::make_unique<NetworkInfoState>(context_.platform.reachability, adMob_,
                                                           [this] { vanTrel_.hndNewWork(); });
    };
    return {.startAppGroup = [this] { vanTrel_.startAppGroup(); },
            .scanInstalledGames = [this](const auto& ids, const auto& keys) { vanTrel_.scanInstalledGames(ids, keys); },
            .startNetworkWatcher = watchNetwork,
            .reloadRights = [this] { vanTrel_.loadStorageRights(); }};
}

void Services::startPush() {
    // A second call does nothing, nor does one made before the watcher exists.
    if (push_ || !networkState_)
        return;
    push_ = std::make_unique<NPushNotification>(context_);
    push_->askAuthorisation(*networkState_, bootUp_->advertConsent());
}

} // namespace tw

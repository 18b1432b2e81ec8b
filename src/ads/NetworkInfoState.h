#pragma once

#include "platform/Ticket.h"
#include "stage/Actor.h"

#include <optional>

namespace tw {

class AdMobAsV3;
class Reachability;

/// Watches the network. When it comes back, the ads are loaded again and the cross-promotion client is told.
class NetworkInfoState : public Actor {
public:
    NetworkInfoState(Reachability& reachability, AdMobAsV3& adMob, Callback hndNewWork);

    /// True on a device that cannot tell.
    bool isConnected() const;

private:
    void networkInfoChangeHandler();
    void reload();

    Reachability& reachability_;
    AdMobAsV3& adMob_;
    Callback hndNewWork_;
    Ticket changes_;
    /// Nothing until the first notice, which is only recorded.
    std::optional<bool> previousNetworkState_;
};

} // namespace tw

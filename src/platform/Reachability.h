#pragma once

#include "platform/Broadcast.h"

namespace tw {

/// Whether the network can be reached. The host keeps it up to date, between frames.
class Reachability {
public:
    explicit Reachability(Log& log, bool reachable = false) : changes_(log), reachable_(reachable) {}

    bool isSupported() const { return supported_; }
    bool isReachable() const { return reachable_; }
    Ticket onChange(Broadcast<bool>::Handler handler) { return changes_.listen(std::move(handler)); }

    void setSupported(bool supported) { supported_ = supported; }
    void setReachable(bool reachable) {
        if (reachable == reachable_)
            return;
        reachable_ = reachable;
        changes_.deliver(reachable);
    }

private:
    Broadcast<bool> changes_;
    bool reachable_;
    bool supported_ = true;
};

} // namespace tw

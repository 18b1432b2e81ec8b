#pragma once

#include "support/ServicesBench.h"

#include <gmock/gmock.h>

namespace tw {

/// A test on the services' bench, which any fault fails.
class ServicesTest : public testing::Test, protected ServicesBench {
protected:
    using Texts = std::vector<std::string>;

    ~ServicesTest() override { EXPECT_THAT(device.log.faults, testing::IsEmpty()); }

    /// Notes these events of a dispatcher, for `heard`.
    void listen(EventDispatcher& source, std::initializer_list<EventType> types) {
        for (const EventType type : types)
            source.on(type, &source, "test", [this, type] { heard_.emplace_back(type); });
    }
    /// The events noted since the last call.
    Texts heard() { return std::exchange(heard_, {}); }

    /// Calls the services as a handler of the shell's would.
    void act(const Callback& call) { stage.deliver(call); }
    void setNetwork(bool reachable) {
        act([&] { device.reachability.setReachable(reachable); });
    }

private:
    Texts heard_;
};

} // namespace tw

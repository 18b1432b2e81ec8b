#pragma once

#include "platform/Log.h"
#include "platform/Ticket.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tw {

/// Hands a device's news to everyone who still holds a ticket for it, in order of subscription.
template <class News>
class Broadcast {
public:
    using Handler = std::function<void(const News&)>;

    explicit Broadcast(Log& log) : log_(log) {}

    Ticket listen(Handler handler) {
        Ticket ticket = Ticket::issue();
        std::erase_if(listeners_, [](const Listener& listener) { return listener.stub.expired(); });
        listeners_.push_back({ticket.stub(), std::move(handler)});
        return ticket;
    }

    bool hasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [](const Listener& listener) { return !listener.stub.expired(); });
    }

    void deliver(const News& news) {
        const std::vector<Listener> listeners = listeners_; // A handler may subscribe another.
        for (const Listener& listener : listeners) {
            if (!listener.stub.expired())
                callReportingFaults(log_, listener.handler, news);
        }
    }

private:
    struct Listener {
        Ticket::Stub stub;
        Handler handler;
    };

    Log& log_;
    std::vector<Listener> listeners_;
};

} // namespace tw

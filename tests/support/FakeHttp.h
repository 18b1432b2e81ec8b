#pragma once

#include "platform/Http.h"
#include "platform/Log.h"

#include <utility>
#include <vector>

namespace tw {

/// HTTP whose requests wait until the test answers them.
class FakeHttp : public Http {
public:
    /// Every request so far, answered or not.
    std::vector<HttpRequest> requests;

    explicit FakeHttp(Log& log) : log_(log) {}

    /// Answers the oldest waiting request whose address contains `urlPart`; false if there is none.
    bool answer(std::string_view urlPart, const HttpReply& reply) {
        for (std::size_t i = 0; i < requests.size(); ++i) {
            if (waiting_[i].stub.expired() || requests[i].url.find(urlPart) == std::string::npos)
                continue;
            callReportingFaults(log_, std::exchange(waiting_[i], {}).onReply, reply);
            return true;
        }
        return false;
    }
    bool succeed(std::string_view urlPart, std::string body) {
        return answer(urlPart, {.status = 200, .body = std::move(body)});
    }
    bool fail(std::string_view urlPart) { return answer(urlPart, {.error = "Connection refused"}); }

    /// Drops every request, answered or not.
    void forget() {
        requests.clear();
        waiting_.clear();
    }

    Ticket send(HttpRequest request, Handler onReply) override {
        Ticket ticket = Ticket::issue();
        requests.push_back(std::move(request));
        waiting_.push_back({ticket.stub(), std::move(onReply)});
        return ticket;
    }

    void sendAndForget(HttpRequest request) override { send(std::move(request), {}).cancel(); }

private:
    struct Waiting {
        Ticket::Stub stub;
        Handler onReply;
    };

    Log& log_;
    std::vector<Waiting> waiting_;
};

} // namespace tw

#pragma once

#include "platform/Http.h"
#include "platform/Log.h"

#include <cstdint>
#include <map>
#include <vector>

namespace tw {

/// HTTP through libcurl, with checked TLS. The transfers run on a thread of their own, started with the first request
/// for a web address, because loading certificates or giving up on a name look-up can block even the multi interface.
class CurlHttp : public Http {
public:
    explicit CurlHttp(Log& log);
    ~CurlHttp() override;

    Ticket send(HttpRequest request, Handler onReply) override;
    void sendAndForget(HttpRequest request) override;

    /// Calls the handlers of the requests that have ended. The host calls it between frames.
    void deliverReplies();
    /// Waits until no transfer is under way, without delivering anything; false if time ran out first.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    class Worker;
    struct Waiting {
        Ticket::Stub stub;
        Handler onReply;
    };

    /// Ended requests, by number, with their replies.
    using Replies = std::vector<std::pair<std::uint64_t, HttpReply>>;

    std::uint64_t start(HttpRequest request, std::optional<Ticket::Stub> wantedBy);

    Log& log_;
    /// Addresses that no transfer could reach, refused without the library, and told at the next delivery.
    Replies refused_;
    std::unique_ptr<Worker> worker_;
    std::map<std::uint64_t, Waiting> waiting_;
    std::uint64_t lastId_ = 0;
};

} // namespace tw

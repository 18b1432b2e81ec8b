#pragma once

#include "platform/Ticket.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace tw {

struct HttpRequest {
    /// Anything but an http or https address fails, also after a redirect.
    std::string url;
    /// With a percent-encoded form ("a=1&b=2") the request is a POST; without, a GET.
    std::optional<std::string> form = std::nullopt;
    /// For the whole exchange, from name look-up to the last byte.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::size_t maxReplyBytes = std::size_t{2} << 20;
};

struct HttpReply {
    /// 0 when no whole reply came: refused, timed out, too large.
    int status = 0;
    std::string body = {};
    /// Why the request failed, for the log.
    std::string error = {};

    bool ok() const { return status >= 200 && status < 300; }
};

/// HTTP that never holds up a frame.
class Http {
public:
    using Handler = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// The handler is called once, between frames and never from within this call. Dropping the ticket abandons the
    /// request.
    virtual Ticket send(HttpRequest request, Handler onReply) = 0;

    /// Sends a request whose reply nobody waits for.
    virtual void sendAndForget(HttpRequest request) = 0;
};

} // namespace tw

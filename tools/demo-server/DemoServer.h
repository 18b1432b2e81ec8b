#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tw {

/// A consent and cross-promotion server on loopback, for `--demo-services` and for the tests.
/// It serves from threads of its own; every member may be called from any thread.
class DemoServer {
public:
    /// A request as the server saw it.
    struct Request {
        std::string method{};
        /// The path and query, still percent-encoded.
        std::string target{};
        /// The path without its leading "/", or for "index.php" the value of its "r".
        std::string route{};
        /// The decoded query, and the form of a POST.
        std::map<std::string, std::string> values{};
    };

    enum class Delivery {
        AtOnce,
        /// The connection stays open and silent.
        Never,
        /// One byte at a time, too slowly ever to end.
        Dripping,
        /// The body over and over, to 100 MB.
        Flooding,
    };

    struct Reply {
        std::string body{};
        std::string contentType = "text/plain; charset=utf-8";
        int status = 200;
        Delivery delivery = Delivery::AtOnce;
        /// The "Location" of a redirect.
        std::string location{};
    };

    using Handler = std::function<Reply(const Request&)>;

    /// Listens, with no routes yet, on that port or else on any that is free. Throws if there is none to be had.
    explicit DemoServer(int preferredPort = 0);
    ~DemoServer();

    /// The base address, ending in "/".
    const std::string& url() const;

    /// Answers every route that starts with `routeStart`. Of several that fit, the one given last wins.
    void on(std::string routeStart, Handler handler);
    void on(std::string routeStart, Reply reply);

    /// The latest requests whose route starts with `routeStart`, oldest first.
    std::vector<Request> requests(const std::string& routeStart = "") const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace tw

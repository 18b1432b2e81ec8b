/*
 * Runs an HTTP server on the loopback address, in a thread of its own, and answers from a list of
 * routes that can grow while it runs. A request is described, recorded and matched in `replyTo`,
 * and then sent by `deliver`, which can also stall, drip or flood to imitate a bad connection. One
 * mutex guards the routes, the record of requests and the stop flag. Slow deliveries wait on the
 * condition variable, so that the destructor can cut them short.
 */
#include "demo-server/DemoServer.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tw {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr std::size_t requestsKept = 2000;
constexpr std::size_t floodBytes = 100'000'000;
constexpr std::chrono::milliseconds dripInterval{200};
constexpr std::chrono::minutes longestSilence{1};

// Both styles of address become a route without a leading slash: `/index.php?r=campaign/view`
// gives `campaign/view`, and `/store/bear` gives `store/bear`.
DemoServer::Request describe(const httplib::Request& request) {
    DemoServer::Request seen{.method = request.method, .target = request.target};
    seen.values.insert(request.params.begin(), request.params.end());
    seen.route = request.path == "/index.php" ? request.get_param_value("r") : request.path.substr(1);
    return seen;
}

/// The library's own listening queue is so short that the banner's pictures, asked for together, overflow it.
struct Listener : httplib::Server {
    /// Answers the port, or -1.
    int bindTo(int preferredPort) {
        set_socket_options([](socket_t socket) { // by default a second server would share the port
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        // A preferred port of 0, or one that is taken, falls back to any free port, so callers
        // must ask for the address afterwards.
        const bool gotPreferred = preferredPort != 0 && bind_to_port(loopback, preferredPort);
        const int port = gotPreferred ? preferredPort : bind_to_any_port(loopback);
        ::listen(svr_sock_, SOMAXCONN);
        return port;
    }
};

} // namespace

struct DemoServer::State {
    Listener server;
    std::thread thread;
    std::string url;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::vector<std::pair<std::string, Handler>> routes;
    std::deque<Request> requests;

    /// Waits for that long; false if the server is stopping.
    bool linger(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        return !stopped.wait_for(lock, time, [this] { return stopping; });
    }

    // The last matching route wins, so a later `on` can override an earlier one or refine its
    // prefix. The handler is copied under the lock but called after it is released: a slow one
    // doesn't hold up other requests, and one may call the server's own locking methods.
    Reply replyTo(const Request& request) {
        Handler handler;
        {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            if (requests.size() > requestsKept)
                requests.pop_front();
            for (const auto& [start, candidate] : routes) {
                if (request.route.starts_with(start))
                    handler = candidate;
            }
        }
        return handler ? handler(request) : Reply{.body = "Not found", .status = 404};
    }

    void deliver(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        // The provider runs after `deliver` has returned, when `reply` is gone, so it must own
        // what it sends.
        const auto stream = [&](httplib::ContentProviderWithoutLength provider) {
            response.set_chunked_content_provider("application/octet-stream", std::move(provider));
        };
        switch (reply.delivery) {
        // After a minute, or as soon as the server stops, the reply is sent after all.
        case Delivery::Never: linger(longestSilence); [[fallthrough]];
        case Delivery::AtOnce: response.set_content(reply.body, reply.contentType); break;
        case Delivery::Dripping:
            // One space every 200 ms, with no end of its own: it goes on until the client leaves
            // or the server stops.
            stream([this](std::size_t, httplib::DataSink& sink) { return sink.write(" ", 1) && linger(dripInterval); });
            break;
        case Delivery::Flooding:
            // The added space keeps the piece from being empty; otherwise `sent` would never grow
            // and the flood would never end.
            stream([piece = reply.body + ' '](std::size_t sent, httplib::DataSink& sink) {
                if (sent < floodBytes)
                    return sink.write(piece.data(), piece.size());
                sink.done();
                return true;
            });
            break;
        }
    }
};

DemoServer::DemoServer(int preferredPort) : state_(std::make_unique<State>()) {
    State& state = *state_;
    const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
        state.deliver(state.replyTo(describe(request)), response);
    };
    state.server.Get(".*", handle).Post(".*", handle);
    state.server.set_keep_alive_max_count(1); // an idle connection would hold up the end of the game
    const int port = state.server.bindTo(preferredPort);
    // Thrown before the thread starts, since destroying a `std::thread` that is still joinable
    // ends the program.
    if (port < 0)
        throw std::runtime_error("The demo server found no port to listen on");
    state.url = "http://" + std::string(loopback) + ':' + std::to_string(port) + '/';
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) // until then, stop() would do nothing
        std::this_thread::yield();
}

DemoServer::~DemoServer() {
    {
        // The flag is set and announced before the thread is joined; otherwise a reply that is
        // being held back could delay the join by up to a minute. Setting it under the lock keeps
        // a waiter from missing the wake-up.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server.stop();
    state_->thread.join();
}

// Needs no lock, as the address is written before the thread starts and not changed afterwards.
const std::string& DemoServer::url() const {
    return state_->url;
}

void DemoServer::on(std::string routeStart, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->routes.emplace_back(std::move(routeStart), std::move(handler));
}

void DemoServer::on(std::string routeStart, Reply reply) {
    on(std::move(routeStart), Handler([reply = std::move(reply)](const Request&) { return reply; }));
}

// Answers copies, oldest first, from the last 2000 requests; those that matched no route are among
// them.
std::vector<DemoServer::Request> DemoServer::requests(const std::string& routeStart) const {
    const std::lock_guard lock(state_->mutex);
    std::vector<Request> found;
    std::ranges::copy_if(state_->requests, std::back_inserter(found),
                         [&](const Request& request) { return request.route.starts_with(routeStart); });
    return found;
}

} // namespace tw

#include "platform/desktop/CurlHttp.h"

#include "platform/Url.h"
#include "platform/desktop/CurlLibrary.h"
#include "platform/desktop/Owned.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <iterator>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace tw {
namespace {

constexpr long maxRedirects = 5;
constexpr int busyPollMs = 100;
constexpr int idlePollMs = 60'000;

/// Only once the library has been found.
const CurlLibrary& libcurl() {
    return *curlLibrary();
}

void easyCleanup(CURL* handle) {
    libcurl().easy_cleanup(handle);
}

void urlCleanup(CURLU* url) {
    libcurl().url_cleanup(url);
}

void multiCleanup(CURLM* multi) {
    libcurl().multi_cleanup(multi);
}

/// One request, and as much of its reply as has come.
struct Transfer {
    std::uint64_t id = 0;
    HttpRequest request;
    /// Empty when nobody waits for the reply.
    std::optional<Ticket::Stub> wantedBy;
    std::string body = {};
    Owned<CURL, easyCleanup> curl = {};
    /// Where the request is being sent now, after the redirects so far.
    std::string url = request.url;
    long redirects = 0;

    bool isAbandoned() const { return wantedBy && wantedBy->expired(); }
};

std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.body.size() + count > transfer.request.maxReplyBytes)
        return 0;
    transfer.body.append(bytes, count);
    return count;
}

void configure(Transfer& transfer) {
    CURL* const handle = transfer.curl.get();
    const HttpRequest& request = transfer.request;
    libcurl().easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    libcurl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    libcurl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L); // redirects are judged one by one, by `mayFollow`
    libcurl().easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, request.timeout.count()));
    libcurl().easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    libcurl().easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // Never wait for a name look-up that has been given up.
    libcurl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    libcurl().easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (transfer.url.starts_with("http://127.0.0.1:"))
        libcurl().easy_setopt(handle, CURLOPT_PROXY, ""); // No proxy could reach the demo server.
    if (request.form)
        libcurl().easy_setopt(handle, CURLOPT_POSTFIELDS, request.form->c_str());
}

/// The scheme and the host of an address, in lower case; empty parts when it cannot be read.
std::pair<std::string, std::string> schemeAndHost(const std::string& address) {
    const Owned<CURLU, urlCleanup> parsed{libcurl().url()};
    if (!parsed || libcurl().url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return {};
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        std::string found;
        if (libcurl().url_get(parsed.get(), which, &text, 0) == CURLUE_OK)
            found = text;
        libcurl().free(text);
        std::ranges::transform(found, found.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return found;
    };
    return {part(CURLUPART_SCHEME), part(CURLUPART_HOST)};
}

/// A POST is never sent on, since its form would go where it was not meant to. A GET goes on to https on the same
/// host, or to an address of the same scheme, which keeps what was asked for under TLS in it.
bool mayFollow(const HttpRequest& request, const std::string& from, const std::string& to) {
    if (request.form || !isWebAddress(to))
        return false;
    const auto [fromScheme, fromHost] = schemeAndHost(from);
    const auto [toScheme, toHost] = schemeAndHost(to);
    if (fromScheme.empty() || toScheme.empty() || toHost.empty())
        return false;
    return (toScheme == "https" && toHost == fromHost) || toScheme == fromScheme;
}

/// Where a finished exchange leads next; none when it ends here.
std::optional<std::string> nextStop(const Transfer& transfer) {
    long status = 0;
    char* location = nullptr;
    libcurl().easy_getinfo(transfer.curl.get(), CURLINFO_RESPONSE_CODE, &status);
    libcurl().easy_getinfo(transfer.curl.get(), CURLINFO_REDIRECT_URL, &location);
    if (status < 300 || status >= 400 || location == nullptr)
        return std::nullopt;
    return std::string(location);
}

HttpReply replyOf(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : libcurl().easy_strerror(result)};
    long status = 0;
    libcurl().easy_getinfo(transfer.curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (nextStop(transfer))
        return {.status = static_cast<int>(status), .error = "A redirect that is not followed"};
    HttpReply reply{.status = static_cast<int>(status), .body = std::move(transfer.body)};
    if (!reply.ok())
        reply.error = "HTTP status " + std::to_string(status);
    return reply;
}

} // namespace

/// The thread that runs the transfers, with the queues that lead to and from it.
class CurlHttp::Worker {
public:
    Worker() {
        if (usable_)
            thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    void add(Transfer transfer) {
        const std::lock_guard lock(mutex_);
        // Refused here and not on the thread, so that an offline game always hears of it on the same frame.
        if (!usable_) {
            replies_.emplace_back(transfer.id, HttpReply{.error = "libcurl is missing"});
            return;
        }
        queued_.push_back(std::move(transfer));
        ++underWay_;
        libcurl().multi_wakeup(multi_.get());
    }

    Replies takeReplies() {
        const std::lock_guard lock(mutex_);
        return std::exchange(replies_, {});
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return ended_.wait_for(lock, limit, [this] { return underWay_ == 0; });
    }

private:
    void run(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { libcurl().multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            startQueued();
            int stillRunning = 0;
            libcurl().multi_perform(multi_.get(), &stillRunning);
            collectEnded();
            libcurl().multi_poll(multi_.get(), nullptr, 0, running_.empty() ? idlePollMs : busyPollMs, nullptr);
        }
        for (const Transfer& transfer : running_)
            libcurl().multi_remove_handle(multi_.get(), transfer.curl.get());
    }

    void startQueued() {
        std::list<Transfer> queued;
        {
            const std::lock_guard lock(mutex_);
            queued.swap(queued_);
        }
        for (Transfer& transfer : queued) {
            Transfer& started = running_.emplace_back(std::move(transfer));
            started.curl.reset(libcurl().easy_init());
            configure(started);
            libcurl().multi_add_handle(multi_.get(), started.curl.get());
        }
    }

    void collectEnded() {
        std::map<CURL*, CURLcode> results;
        int left = 0;
        while (const CURLMsg* message = libcurl().multi_info_read(multi_.get(), &left))
            results[message->easy_handle] = message->data.result;
        running_.remove_if([&](Transfer& transfer) {
            const auto result = results.find(transfer.curl.get());
            if (result == results.end() && !transfer.isAbandoned())
                return false;
            libcurl().multi_remove_handle(multi_.get(), transfer.curl.get());
            if (result != results.end() && result->second == CURLE_OK && !transfer.isAbandoned() && redirect(transfer))
                return false;
            end(transfer, replyOf(transfer, result == results.end() ? CURLE_ABORTED_BY_CALLBACK : result->second));
            return true;
        });
    }

    /// Starts the transfer again where its reply leads, if it may go there; false when it has ended.
    bool redirect(Transfer& transfer) {
        const auto next = nextStop(transfer);
        if (!next || transfer.redirects >= maxRedirects || !mayFollow(transfer.request, transfer.url, *next))
            return false;
        ++transfer.redirects;
        transfer.url = *next;
        transfer.body.clear();
        configure(transfer);
        libcurl().multi_add_handle(multi_.get(), transfer.curl.get());
        return true;
    }

    void end(const Transfer& transfer, HttpReply reply) {
        const std::lock_guard lock(mutex_);
        replies_.emplace_back(transfer.id, std::move(reply));
        --underWay_;
        ended_.notify_all();
    }

    struct Library {
        explicit Library(bool opened) : usable(opened) {
            if (usable)
                libcurl().global_init(CURL_GLOBAL_DEFAULT);
        }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() {
            if (usable)
                libcurl().global_cleanup();
        }

        const bool usable;
    };

    const bool usable_ = curlLibrary() != nullptr;
    Library library_{usable_};
    Owned<CURLM, multiCleanup> multi_{usable_ ? libcurl().multi_init() : nullptr};
    /// Only the thread touches these. A list, because libcurl keeps pointers to them.
    std::list<Transfer> running_;

    std::mutex mutex_;
    std::condition_variable ended_;
    std::list<Transfer> queued_;
    Replies replies_;
    int underWay_ = 0;

    /// Last, so that it starts after the rest and is joined first.
    std::jthread thread_;
};

CurlHttp::CurlHttp(Log& log) : log_(log) {}

CurlHttp::~CurlHttp() = default;

Ticket CurlHttp::send(HttpRequest request, Handler onReply) {
    Ticket ticket = Ticket::issue();
    waiting_[start(std::move(request), ticket.stub())] = {ticket.stub(), std::move(onReply)};
    return ticket;
}

void CurlHttp::sendAndForget(HttpRequest request) {
    start(std::move(request), std::nullopt);
}

std::uint64_t CurlHttp::start(HttpRequest request, std::optional<Ticket::Stub> wantedBy) {
    const std::uint64_t id = ++lastId_;
    // Refused before libcurl is opened: a game with no server set asks for such addresses as it starts, and its first
    // picture need not wait for the library and all that it brings in.
    if (!isWebAddress(request.url)) {
        refused_.emplace_back(id, HttpReply{.error = "Not an http or https address"});
        return id;
    }
    if (!worker_)
        worker_ = std::make_unique<Worker>();
    worker_->add({.id = id, .request = std::move(request), .wantedBy = std::move(wantedBy)});
    return id;
}

void CurlHttp::deliverReplies() {
    // In the order of the requests, so that a game does not depend on which of two replies won a race.
    Replies replies = std::exchange(refused_, {});
    if (worker_)
        std::ranges::move(worker_->takeReplies(), std::back_inserter(replies));
    std::ranges::sort(replies, {}, &Replies::value_type::first);
    for (const auto& [id, reply] : replies) {
        const auto waiting = waiting_.extract(id);
        if (waiting && !waiting.mapped().stub.expired())
            callReportingFaults(log_, waiting.mapped().onReply, reply);
    }
}

bool CurlHttp::waitUntilIdle(std::chrono::milliseconds limit) {
    return !worker_ || worker_->waitUntilIdle(limit);
}

} // namespace tw

#include "platform/BackgroundWork.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tw {
namespace {

/// Two, so that one slow picture holds up no other, and no more, since each may hold a large picture.
constexpr int workerCount = 2;

} // namespace

struct BackgroundWork::Shared {
    struct Job {
        std::uint64_t id = 0;
        Work work;
        Ticket::Stub wantedBy;
    };
    struct Waiting {
        Ticket::Stub wantedBy;
        Ending ending;
    };

    std::mutex mutex;
    std::condition_variable_any jobCame;
    std::condition_variable jobEnded;
    std::deque<Job> queued;
    std::vector<std::uint64_t> done;
    int underWay = 0;
    std::uint64_t lastId = 0;
    /// Touched on the game's thread only.
    std::map<std::uint64_t, Waiting> waiting;
    std::vector<std::jthread> workers;

    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (jobCame.wait(lock, stop, [this] { return !queued.empty(); })) {
            Job job = std::move(queued.front());
            queued.pop_front();
            lock.unlock();
            if (!job.wantedBy.expired())
                job.work();
            job.work = {}; // and what it holds, such as the bytes of a picture
            lock.lock();
            done.push_back(job.id);
            --underWay;
            jobEnded.notify_all();
        }
    }
};

BackgroundWork::BackgroundWork(Log& log) : log_(log), shared_(std::make_unique<Shared>()) {}

BackgroundWork::~BackgroundWork() {
    for (std::jthread& worker : shared_->workers)
        worker.request_stop();
    shared_->workers.clear(); // joins them, before the queue goes
}

void BackgroundWork::run(Work work, Ending ending, Ticket::Stub wantedBy) {
    Shared& shared = *shared_;
    const std::lock_guard lock(shared.mutex);
    const std::uint64_t id = ++shared.lastId;
    shared.waiting[id] = {wantedBy, std::move(ending)};
    // Work ends only by returning: an exception on one of these threads would end the game.
    shared.queued.push_back({id,
                             [work = std::move(work)] {
                                 try {
                                     work();
                                 } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): as work undone
                                 }
                             },
                             std::move(wantedBy)});
    ++shared.underWay;
    if (shared.workers.empty()) {
        for (int n = 0; n < workerCount; ++n)
            shared.workers.emplace_back([&shared](const std::stop_token& stop) { shared.work(stop); });
    }
    shared.jobCame.notify_one();
}

Ticket BackgroundWork::run(Work work, Ending ending) {
    Ticket ticket = Ticket::issue();
    run(std::move(work), std::move(ending), ticket.stub());
    return ticket;
}

bool BackgroundWork::deliver() {
    Shared& shared = *shared_;
    std::vector<std::uint64_t> done;
    {
        const std::lock_guard lock(shared.mutex);
        done = std::exchange(shared.done, {});
    }
    std::ranges::sort(done);
    for (const std::uint64_t id : done) {
        const auto waiting = shared.waiting.extract(id);
        if (waiting && !waiting.mapped().wantedBy.expired())
            callReportingFaults(log_, waiting.mapped().ending);
    }
    return !done.empty();
}

bool BackgroundWork::waitUntilIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(shared_->mutex);
    return shared_->jobEnded.wait_for(lock, limit, [this] { return shared_->underWay == 0; });
}

} // namespace tw

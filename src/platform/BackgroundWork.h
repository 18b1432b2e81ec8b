#pragma once

#include "platform/Log.h"
#include "platform/Ticket.h"

#include <chrono>
#include <functional>
#include <memory>

namespace tw {

/// Runs work such as the decoding of pictures on threads of its own, so that no frame waits for a large or hostile
/// file. The host calls `deliver` between frames, and the work's endings run then, on the game's thread.
class BackgroundWork {
public:
    /// Runs on one of the threads of this, and so must touch nothing that the game's thread touches.
    using Work = std::function<void()>;
    using Ending = std::function<void()>;

    explicit BackgroundWork(Log& log);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    /// Queues the work; its ending is called once it is done, never from within this call. Once `wantedBy` has
    /// expired, work that has not started never runs, and no ending is called.
    void run(Work work, Ending ending, Ticket::Stub wantedBy);
    Ticket run(Work work, Ending ending);

    /// Calls the endings of the work that is done, in the order in which the work was given; false if none was done.
    bool deliver();
    /// Waits, in real time, until no work is waiting or running; false if that took longer than the limit.
    bool waitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Shared;

    Log& log_;
    std::unique_ptr<Shared> shared_;
};

} // namespace tw

/*
 * Keeps timers by id and fires them against the stage's clock. `run` drops those whose owner is
 * gone and lists what is due, then looks each one up again, since a callback may cancel other
 * timers or destroy their owners.
 */
#include "stage/Timers.h"

#include "stage/Stage.h"

#include <algorithm>

namespace tw {

TimerId Timers::start(Actor& owner, double period, int count, Callback callback) {
    const TimerId id{++started_};
    timers_.emplace(
        id, Timer{owner, stage_.now() + period, period, count, std::make_shared<Callback>(std::move(callback))});
    return id;
}

void Timers::run() {
    std::erase_if(timers_, [](const auto& entry) { return !entry.second.owner; });
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, timer] : timers_) {
        if (stage_.hasReached(timer.due))
            due.emplace_back(timer.due, id);
    }
    std::ranges::sort(due);

    for (const auto& [time, id] : due) {
        const auto found = timers_.find(id);
        if (found == timers_.end() || !found->second.owner)
            continue;
        Timer& timer = found->second;
        // This share keeps the callback alive while it runs, even if its timer is erased below or
        // cancelled from within.
        const auto callback = timer.callback;
        // Counting from the due time avoids drift: 50 ms fires at 66.7 and then at 100. A period
        // of 10 ms falls behind the frames and is set to the present, so missed turns do not pile
        // up.
        timer.due = std::max(time + timer.period, stage_.now());
        // A count that starts at 0 is never lowered, so that timer repeats.
        if (timer.remaining > 0 && --timer.remaining == 0)
            timers_.erase(found);
        stage_.deliver(*callback);
    }
}

} // namespace tw

#pragma once

#include "stage/Actor.h"

#include <map>

namespace tw {

/// The stage's delays and intervals; reached through `Actor`.
class Timers {
public:
    explicit Timers(Stage& stage) : stage_(stage) {}

    TimerId start(Actor& owner, double period, int count, Callback callback);
    void cancel(TimerId id) { timers_.erase(id); }
    /// Fires what is due, earliest first and each at most once.
    void run();

private:
    struct Timer {
        Ref<Actor> owner;
        double due;
        double period;
        /// 0 for no end.
        int remaining;
        std::shared_ptr<Callback> callback;
    };

    Stage& stage_;
    std::map<TimerId, Timer> timers_;
    unsigned long long started_ = 0;
};

} // namespace tw

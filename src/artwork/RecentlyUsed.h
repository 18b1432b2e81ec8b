#pragma once

#include <map>
#include <string>

namespace tw {

/// Values by name, of which those that nobody has asked for in a while can be forgotten.
template <class Value>
class RecentlyUsed {
public:
    /// The value of that name, from `make` if there is none. It stays in place until it is forgotten.
    template <class Make>
    Value& obtain(const std::string& name, const Make& make) {
        auto found = slots_.find(name);
        if (found == slots_.end())
            found = slots_.emplace(name, Slot{make()}).first;
        found->second.lastRound = round_;
        return found->second.value;
    }

    /// Begins a new round, and forgets what was not asked for in the last `roundsKept`.
    void age(long roundsKept) {
        ++round_;
        std::erase_if(slots_, [&](const auto& slot) { return round_ - slot.second.lastRound > roundsKept; });
    }

private:
    struct Slot {
        Value value;
        long lastRound = 0;
    };

    std::map<std::string, Slot> slots_;
    long round_ = 0;
};

} // namespace tw

#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace tw {

/// Names in the order of their last use, each with its size in bytes, that a cache keeps within a budget.
class CacheBudget {
public:
    struct Budget {
        std::size_t count = 0;
        std::size_t bytes = 0;
    };
    struct Entry {
        std::string name;
        std::size_t bytes = 0;
    };

    explicit CacheBudget(Budget budget) : budget_(budget) {}

    /// Makes the name the latest used, and answers the names that no longer fit the budget, the least recently used
    /// first; they are forgotten. The latest is kept even when it alone is over the budget.
    std::vector<std::string> use(const std::string& name, std::size_t bytes);
    void forget(const std::string& name);
    bool contains(const std::string& name) const { return places_.contains(name); }
    /// The least recently used first.
    const std::list<Entry>& entries() const { return entries_; }

private:
    Budget budget_;
    std::list<Entry> entries_;
    std::map<std::string, std::list<Entry>::iterator> places_;
    std::size_t bytes_ = 0;
};

} // namespace tw

#include "crosspromo/utils/CacheBudget.h"

namespace tw {

std::vector<std::string> CacheBudget::use(const std::string& name, std::size_t bytes) {
    forget(name);
    entries_.push_back({name, bytes});
    places_[name] = std::prev(entries_.end());
    bytes_ += bytes;
    std::vector<std::string> evicted;
    while (entries_.size() > 1 && (entries_.size() > budget_.count || bytes_ > budget_.bytes)) {
        evicted.push_back(entries_.front().name);
        forget(entries_.front().name);
    }
    return evicted;
}

void CacheBudget::forget(const std::string& name) {
    if (const auto place = places_.find(name); place != places_.end()) {
        bytes_ -= place->second->bytes;
        entries_.erase(place->second);
        places_.erase(place);
    }
}

} // namespace tw

#pragma once

#include "platform/Url.h"

#include <string>

namespace tw {

/// Opens addresses in the browser or the store.
class Links {
public:
    virtual ~Links() = default;

    /// Addresses come from servers, so all but web and store addresses are refused.
    bool open(const std::string& address) {
        return (isWebAddress(address) || isStoreAddress(address)) && handOver(address);
    }

private:
    virtual bool handOver(const std::string& address) = 0;
};

} // namespace tw

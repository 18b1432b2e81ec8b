#pragma once

#include "platform/Links.h"
#include "platform/Log.h"

namespace tw {

/// Hands addresses to the desktop's opener, as one argument and with no shell between.
class BrowserLinks : public Links {
public:
    explicit BrowserLinks(Log& log) : log_(log) {}

private:
    bool handOver(const std::string& address) override;

    Log& log_;
};

} // namespace tw

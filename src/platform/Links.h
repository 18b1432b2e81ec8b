#pragma once

#include "platform/Files.h"
#include "platform/Url.h"

#include <string>

namespace tw {

/// Opens addresses in the browser or the store, and pages that ship with the game.
class Links {
public:
    virtual ~Links() = default;

    /// Addresses come from servers, so all but web and store addresses are refused.
    bool open(const std::string& address) {
        return (isWebAddress(address) || isStoreAddress(address)) && handOver(address);
    }
    /// Shows a page of the install folder, given by its path there.
    bool openShipped(const std::string& page) {
        const auto path = FilePath{Folder::Install, page}.normalised();
        return path && showShipped(*path);
    }

private:
    virtual bool handOver(const std::string& address) = 0;
    /// `path` is normalised, so it stays in the install folder. A platform without a way to show pages shows none.
    virtual bool showShipped(const std::string& /*path*/) { return false; }
};

} // namespace tw

#pragma once

#include "platform/Links.h"
#include "platform/Log.h"

#include <filesystem>
#include <optional>

namespace tw {

/// Links as a desktop opens them. Any program there may claim the store's scheme, so a store link opens the store's
/// web page for its game instead, and one that names no game opens nothing.
class DesktopLinks : public Links {
public:
    explicit DesktopLinks(Log& log) : log_(log) {}

    /// The web address to open for an address that `open` accepts; none for a store link that names no game.
    static std::optional<std::string> webAddressOf(const std::string& address);

protected:
    Log& log() const { return log_; }

private:
    bool handOver(const std::string& address) final;
    virtual bool openWebAddress(const std::string& address) = 0;

    Log& log_;
};

/// Hands addresses to the desktop's opener, as one argument and with no shell between.
class BrowserLinks : public DesktopLinks {
public:
    BrowserLinks(Log& log, std::filesystem::path installFolder)
        : DesktopLinks(log), installFolder_(std::move(installFolder)) {}

private:
    bool openWebAddress(const std::string& address) override;
    bool showShipped(const std::string& path) override;

    std::filesystem::path installFolder_;
};

} // namespace tw

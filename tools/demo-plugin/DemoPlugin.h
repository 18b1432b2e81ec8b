#pragma once

#include "platform/services/ServiceSettings.h"

#include <memory>
#include <string>

namespace tw {

class Files;

/// A demo server started by the plug-in that the game and its tools open for `--demo-services`, beside the program:
/// other runs then load neither the HTTP server nor the TLS libraries that it links. Both sides are built together, so
/// they share these types. The server stops when this goes.
class RunningDemo {
public:
    virtual ~RunningDemo() = default;

    /// The base address, ending in "/".
    virtual std::string url() const = 0;
};

/// The plug-in's file, and its one entry, which starts `DemoServices` over the install folder of `files`.
inline constexpr const char* demoPluginFile = "tinywhisk-demo.so";
inline constexpr const char* demoPluginEntry = "tinywhiskStartDemo";
using StartDemo = RunningDemo*(const Files& files);

/// Opens the plug-in beside the program, which stays open for the rest of the run, and starts its server. Throws when
/// the plug-in is missing.
std::unique_ptr<RunningDemo> startDemo(const Files& files);

/// The shipped settings, pointed at a demo server and with the stand-ins switched on.
inline ServiceSettings demoSettings(const std::string& url) {
    ServiceSettings settings = ServiceSettings::shipped();
    settings.consentServer = settings.promoServer = url;
    settings.sampleServices = true;
    return settings;
}

} // namespace tw

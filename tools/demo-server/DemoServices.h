#pragma once

#include "demo-plugin/DemoPlugin.h"
#include "demo-server/DemoServer.h"

namespace tw {

class Files;

/// The demo server with its content: a consent script, a privacy page and a dozen invented games.
class DemoServices : public DemoServer {
public:
    /// Reads the content from "assets/" of the install folder, now.
    explicit DemoServices(const Files& files);

    /// The shipped settings, pointed at this server and with the stand-ins switched on.
    ServiceSettings settings() const { return demoSettings(url()); }
};

} // namespace tw

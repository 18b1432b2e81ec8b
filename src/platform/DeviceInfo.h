#pragma once

#include <string>
#include <vector>

namespace tw {

/// What the device and the running program say of themselves.
struct DeviceInfo {
    /// The game looks for "Android", "iOS" and "Mac" in it.
    std::string manufacturer = "Generic Linux";
    /// Begins with the three-letter platform code.
    std::string runtimeVersion = "LNX 1,0,0,0";
    /// Language tags, such as "th" or "pt-BR", the one that the user prefers first.
    std::vector<std::string> languages = {"en"};
    /// By the device's clock, at launch.
    int calendarYear = 2026;

    /// The full screen, in pixels; in a window, that window, also after it has been resized.
    int screenWidth = 1280;
    int screenHeight = 768;

    std::string applicationId = "org.tinywhisk.TinyWhisk";
    std::string applicationVersion = "1.0.0";

    /// Of each network interface, in the system's order; empty for one that has none.
    std::vector<std::string> hardwareAddresses = {};
};

} // namespace tw

#pragma once

#include "stage/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace tw {

/// What the command line asks to see.
struct SheetRequest {
    std::vector<std::string> scenes;
    std::string child;
    std::string frames = "1";
    /// A child's path, and a position, a frame or "hide".
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<Rect> crop;
    int columns = 0;
    int wait = 0;

    static SheetRequest parse(const std::vector<std::string>& arguments);
};

/// Draws each scene on each frame, side by side on one labelled PNG. False if a scene had a fault.
bool writeSceneSheet(const SheetRequest& request, const std::string& artFolder, const std::string& png);

} // namespace tw

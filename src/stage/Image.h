#pragma once

#include "stage/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw {

/// Where a picture is solid: a coarse grid laid over its bounds, row by row. Without cells all of it is.
struct Silhouette {
    int columns = 0;
    int rows = 0;
    std::vector<bool> solid{};
};

/// A bitmap, shared by all pictures that show it and never changed once made. It either lies in a file, which the
/// painter reads when it first needs it, or brings its pixels along.
struct Image {
    /// The box that the bitmap is stretched over, in the picture's own coordinates.
    Rect bounds{};
    std::string file{};
    Silhouette silhouette{};

    int pixelWidth = 0;
    int pixelHeight = 0;
    /// 0xAARRGGBB with premultiplied alpha, row by row.
    std::vector<std::uint32_t> pixels{};
};

} // namespace tw

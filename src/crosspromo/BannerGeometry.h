#pragma once

#include "stage/Geometry.h"

namespace tw {

enum class BannerType { Horizontal, Vertical };

/// Where a banner goes in its host.
struct BannerGeometry {
    BannerType type = BannerType::Horizontal;
    /// The banner's box, in the host.
    Rect area{};
    /// The icons' box, measured from the top left corner of `area`.
    Rect container{};
    /// The icons' size in version 1; 0 lets the banner work it out.
    double thumbSize = 0;
};

} // namespace tw

#pragma once

#include "localisation/Localization.h"

namespace tw {

/// The cross-promotion client's dictionary: three keys, and no picker.
class LocVANTREL : public Localization {
public:
    explicit LocVANTREL(const Platform& platform)
        : Localization(platform, "LocalizationVtl", "assets/text/crosspromo/LocVANTREL_") {}
};

} // namespace tw
